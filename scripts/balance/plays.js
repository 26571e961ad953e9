// The three ways in which a game is played. Each gives the game's Chronicle.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Chronicle } = require('./chronicle');
const { Playtest } = require('./playtest');

const IDLE_HOUR = 'wait 15';
const PLAYED_HOUR = 'autoplay 0.05';
const CONTINUE = ['wait 2', 'tap continueButton', 'wait 1'];
const SECONDS_IN_AN_HOUR = 15;
const MEAN_HOURS_BETWEEN_RELOADS = 50;

/** A game in a data folder of its own. The folder is left behind for a post-mortem if the program fails. */
class Game {
    constructor(program, seed) {
        this.program = program;
        this.folder = fs.mkdtempSync(path.join(os.tmpdir(), 'corvane-sweep-'));
        this.chronicle = new Chronicle(seed);
    }

    async open(seed) {
        this.playtest = new Playtest(this.program, this.folder, seed, this.chronicle.complaints);
        await this.run('start 1');
    }

    async run(...lines) {
        this.chronicle.note(await this.playtest.run(...lines));
    }

    async finish() {
        await this.playtest.quit();
        this.chronicle.achievements = JSON.parse(fs.readFileSync(`${this.folder}/games-service.json`)).achievements;
        fs.rmSync(this.folder, { recursive: true });
        return this.chronicle;
    }
}

async function playUntilOver(hour, program, seed, days) {
    const game = new Game(program, seed);
    await game.open(seed);
    while (game.chronicle.today.day <= days && !game.chronicle.isOver)
        await game.run(hour);
    return game.finish();
}

/** Whole numbers from 1 to `most`, the same for the same seed. */
function dice(seed) {
    let state = seed;
    return most => 1 + ((state = (state * 48271) % 2147483647) % most);
}

/** Continues after every breach, and quits and loads the game again at random moments. */
async function playYear(program, seed, days) {
    const game = new Game(program, seed);
    const { chronicle } = game;
    const roll = dice(seed);
    await game.open(seed);
    while (chronicle.today.day <= days && !chronicle.hasStarved) {
        if (chronicle.isOver) {
            chronicle.continues.push(chronicle.today.day);
            await game.run(...CONTINUE);
        }
        await game.run(PLAYED_HOUR);
        if (roll(MEAN_HOURS_BETWEEN_RELOADS) === 1) {
            await game.playtest.run(`wait ${roll(SECONDS_IN_AN_HOUR)}`);
            await game.playtest.quit();
            await game.open(seed + ++chronicle.reloads);
        }
    }
    return game.finish();
}

module.exports = {
    playIdle: (...game) => playUntilOver(IDLE_HOUR, ...game),
    playFair: (...game) => playUntilOver(PLAYED_HOUR, ...game),
    playYear,
};
