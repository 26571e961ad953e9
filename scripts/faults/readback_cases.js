// Cases of what the game writes itself: it plays, by itself, at random and from the playtest towns, saves at every
// hour and on random frames, and each body that it makes is read at once as the next start would read it. Then the
// game is started again on the file, which must offer the slot.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const body = require('./body');
const game = require('./game');
const { OpenMenu } = require('./slots');
const { Random } = require('./file_cases');

const FIXTURES = path.join(__dirname, '../../tests/play/fixtures');
const PLAYS = path.join(__dirname, '../../tests/play');

/// A wall's full health at each level as walls.json had it before the walls were rebalanced, at the same format.
const WALL_MAXIMA_BEFORE_REBALANCE = [0, 1500, 2400, 3600, 5500, 8000, 12000, 24000, 27000, 40000];
const WALL_MAXIMA = JSON.parse(fs.readFileSync(path.join(__dirname, '../../assets/data/walls.json'), 'utf8')).levels.map((level) => level.maxHealth);

function Fixture(name) {
    return fs.readFileSync(path.join(FIXTURES, `${name}.json`), 'utf8');
}

/// Lets the game run for `hours` saves: each after a random stretch of up to an hour of play, on whatever frame
/// that ends, with a look at the body as it would be written then.
function SavesAtRandomFrames(random, hours) {
    const lines = [];
    for (let hour = 0; hour < hours; ++hour) {
        lines.push(`wait ${(0.05 + random() * 15).toFixed(3)}`, 'focus lost', 'focus gained', 'state');
    }
    return lines;
}

/// Looks at the body of every frame for the next `hours` hours of the slot's clock, each one made and read back; or
/// until the breach, where the clock stops with it, and not at all in a run that is over.
function EveryFrame(slot, hours) {
    if (slot.gameControllerModel.IsGameOver) return [];
    if (slot.buildingsManagerModel.walls.some((wall) => wall.currentHealth < 100)) return ['until /save/gameControllerModel/IsGameOver == true 120'];
    const lines = [];
    for (let hour = 1; hour <= hours; ++hour) lines.push(`until /save/timeModel/hour == ${(slot.timeModel.hour + hour) % 24} 120`);
    return lines;
}

/// Plays `script` on a file that holds `slot` in slot 1 (or none), and judges what came of it: the game's slot
/// `slotNumber` must be offered again on the next start.
function ReadBackCase(name, { slot, script, timeout, check, seed = 1, slotNumber = 1 }) {
    return {
        kind: 'read back',
        name,
        async Run(context) {
            const folder = game.TemporaryFolder();
            const file = path.join(folder, 'corvane.db');
            if (slot) game.WriteSaves(file, { save1: slot });
            const session = new game.Session(context.playtest, folder, { timeout: timeout ?? context.timeout, wrapper: context.wrapper, seed });
            let state = null;
            try {
                // What a state prints is waited for, so that the last one answers the last question.
                for (const line of script) if (line === 'state') await session.Ask(line); else session.Send(line);
                state = await session.Ask('state');
            } catch {
                // The game ended early; its ending says why.
            }
            const ending = await session.Close();
            const measures = state?.readBack ?? { bodies: 0, refused: 0, clamped: 0 };
            const verdict = (await Judge(context, folder, ending, state, check, slotNumber)) ?? null;
            fs.rmSync(folder, { recursive: true, force: true });
            return { verdict, measures };
        },
    };
}

async function Judge(context, folder, ending, state, check, slotNumber) {
    const trouble = game.Trouble(ending);
    if (trouble) return trouble;
    if (!state) return 'the script did not finish';
    if (state.readBack.refused) return `${state.readBack.refused} bodies would not read back`;
    if (state.readBack.clamped) return `${state.readBack.clamped} values had to be brought within their bounds to be written`;
    if (state.errors) return `${state.errors} errors were logged`;
    const problem = check?.(state);
    if (problem) return problem;
    // The next start must offer the slot that the game wrote last.
    const reopened = await OpenMenu(context, folder, { enter: false });
    const again = game.Trouble(reopened.ending);
    if (again) return `on the next start: ${again}`;
    const panel = reopened.panels?.[slotNumber];
    if (!panel || panel.unreadable || panel.empty) return 'the next start does not offer the slot';
    return null;
}

/// The tutorial as tests/play/menu/first_start.play plays it, without its pictures.
function Tutorial() {
    return fs
        .readFileSync(path.join(PLAYS, 'menu/first_start.play'), 'utf8')
        .split('\n')
        .filter((line) => line.trim() && !line.startsWith('#') && !line.startsWith('shot') && !line.startsWith('expect'));
}

function ReadBackCases({ sample = false, seed = 1 } = {}) {
    const random = Random(seed + 11);
    const seeds = sample ? [1] : [1, 2, 3, 4, 5, 6, 7, 8];
    const cases = [];
    for (const run of seeds) {
        const days = sample ? 1 : 4 + (run % 4);
        cases.push(ReadBackCase(`autoplay ${days} day${days > 1 ? 's' : ''}, seed ${run}`, {
            script: ['start 1', `autoplay ${days}`, ...SavesAtRandomFrames(random, sample ? 4 : 12)],
            timeout: 900,
            seed: run,
        }));
    }
    for (const run of sample ? [1] : [1, 2, 3, 4, 5, 6]) {
        const seconds = sample ? 20 : 90;
        cases.push(ReadBackCase(`monkey ${seconds} s in a grown town, seed ${run}`, {
            slot: Fixture('grown_town'),
            // The monkey may have left for the main menu; the run is entered again to go on saving it.
            script: ['start 1', `monkey ${seconds}`, 'focus lost', 'focus gained', 'start 1', ...SavesAtRandomFrames(random, sample ? 3 : 10)],
            timeout: 600,
            seed: run,
        }));
    }
    // Fires and storms, a horde, a breach, a run that is over, famine, a great town.
    const towns = sample ? ['storm_by_night', 'wall_about_to_fall'] : ['storm_by_night', 'drought', 'eve_of_the_horde', 'wall_about_to_fall', 'breached', 'famine', 'day_365', 'grown_town'];
    for (const town of towns)
        cases.push(ReadBackCase(`the fixture ${town}`, {
            slot: Fixture(town),
            script: ['start 1', ...EveryFrame(body.Parse(Fixture(town)), sample ? 1 : 3), ...SavesAtRandomFrames(random, sample ? 6 : 30)],
            timeout: 600,
        }));
    cases.push(ReadBackCase('the tutorial, and the run that it leads to', {
        script: [...Tutorial(), 'start 2', ...SavesAtRandomFrames(random, sample ? 3 : 12)],
        timeout: 600,
        slotNumber: 2,
    }));
    const presses = sample ? 200 : 2000;
    cases.push(ReadBackCase(`the crate menu pressed ${presses} times`, {
        slot: Fixture('hamlet'),
        script: ['start 1', 'tap tacticalMenuButton', 'wait 0.5', ...Array.from({ length: presses }, (_, i) => `tap tier${1 + (i % 4)}/chooseButton`), 'wait 0.5', 'focus lost', 'focus gained'],
        timeout: 900,
        check: (state) => (state.save.gameControllerModel.tacticalPackages.length === presses ? null : `${state.save.gameControllerModel.tacticalPackages.length} crates of ${presses} were kept`),
    }));
    cases.push(FiresBurningDown());
    cases.push(WallsBeforeTheRebalance());
    return cases;
}

/// A grown town with each of its buildings on fire and a few seconds from burning down, read on every frame.
function FiresBurningDown() {
    const town = body.Parse(Fixture('grown_town'));
    town.buildingsManagerModel.buildings.forEach((building, index) => Object.assign(building, { state: 1, metaFloat: 0.5 + index * 0.37 }));
    return ReadBackCase('fires burning down in a grown town', {
        slot: body.Stringify(town),
        script: ['start 1', ...EveryFrame(town, 1), 'focus lost', 'focus gained'],
        check: (state) => (state.save.buildingsManagerModel.buildings.length === 0 ? null : 'a building still stands'),
    });
}

/// A grown town saved by the build before the walls were rebalanced: each section at its full health of then.
function WallsBeforeTheRebalance() {
    const town = body.Parse(Fixture('grown_town'));
    for (const wall of town.buildingsManagerModel.walls) wall.currentHealth = WALL_MAXIMA_BEFORE_REBALANCE[wall.level];
    return ReadBackCase('walls at their full health from before the rebalance', {
        slot: body.Stringify(town),
        script: ['start 1', 'wait 0.1', 'focus lost', 'focus gained'],
        check: (state) => {
            for (const wall of state.save.buildingsManagerModel.walls)
                if (wall.currentHealth !== WALL_MAXIMA[wall.level]) return `section ${wall.id} is written back at ${wall.currentHealth}, not at today's full health ${WALL_MAXIMA[wall.level]}`;
            return null;
        },
    });
}

module.exports = { ReadBackCases };
