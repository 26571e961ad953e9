'use strict';

const { spawn } = require('node:child_process');
const { once } = require('node:events');
const { createInterface } = require('node:readline');

/** One run of corvane-playtest, fed line by line. What it logs as a warning or an error is counted in `complaints`. */
class Playtest {
    constructor(program, folder, seed, complaints) {
        this.process = spawn(program, ['--data-dir', folder, '--seed', seed, '-']);
        this.closed = once(this.process, 'close');
        this.answers = createInterface(this.process.stdout)[Symbol.asyncIterator]();
        createInterface(this.process.stderr).on('line', line => {
            this.lastWords = line;
            const [complaint] = line.match(/\[(warning|error|critical)\].*/) ?? [];
            if (complaint)
                complaints.set(complaint, (complaints.get(complaint) ?? 0) + 1);
        });
    }

    /** Runs the lines, and gives the save as it would be written after them. */
    async run(...lines) {
        this.process.stdin.write([...lines, 'state', ''].join('\n'));
        const answer = await this.answers.next();
        if (answer.done)
            await this.quit();
        return JSON.parse(answer.value).save;
    }

    async quit() {
        this.process.stdin.end();
        const [status, signal] = await this.closed;
        if (status !== 0)
            throw new Error(`${this.process.spawnargs.join(' ')} ended with ${signal ?? status}: ${this.lastWords}`);
    }
}

module.exports = { Playtest };
