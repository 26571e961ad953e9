// The game as the fault sweep drives it: one corvane-playtest process fed line by line, and the data folder that it
// plays in, read and written with the sqlite3 tool so that nothing of the game's own code judges the game.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn, execFileSync } = require('node:child_process');

const SANITIZER_REPORT = /ERROR: (Address|Leak)Sanitizer|runtime error:|AddressSanitizer/;

/// A running game. `ask` sends a line that prints (`state`, `ui`) and resolves with what it printed.
class Session {
    constructor(program, dataFolder, { timeout, wrapper = [], seed = 1 }) {
        const command = [...wrapper, program, '--data-dir', dataFolder, '--seed', String(seed), '-'];
        // No sound device is wanted, and none may be there.
        const env = { ...process.env, ALSOFT_DRIVERS: 'null' };
        this.process = spawn(command[0], command.slice(1), { stdio: ['pipe', 'pipe', 'pipe'], env });
        this.stderr = '';
        this.timedOut = false;
        this.pending = [];
        this.lines = [];
        let partial = '';
        this.process.stdout.on('data', (chunk) => {
            const pieces = (partial + chunk).split('\n');
            partial = pieces.pop();
            for (const piece of pieces) this.Take(piece);
        });
        this.process.stderr.on('data', (chunk) => {
            // The log of a long run is no use to a verdict; its last lines say why it ended.
            this.stderr = (this.stderr + chunk).slice(-20000);
        });
        this.process.stdin.on('error', () => {});
        this.exited = new Promise((resolve) => {
            this.process.on('close', (code, signal) => {
                clearTimeout(this.timer);
                for (const waiter of this.pending.splice(0)) waiter.reject(new Error('the game ended'));
                resolve({ code, signal, timedOut: this.timedOut, stderr: this.stderr });
            });
        });
        this.timer = setTimeout(() => {
            this.timedOut = true;
            this.process.kill('SIGKILL');
        }, timeout * 1000);
    }

    Take(line) {
        const waiter = this.pending.shift();
        if (waiter) waiter.resolve(JSON.parse(line));
        else this.lines.push(line);
    }

    Send(line) {
        if (this.process.exitCode === null && !this.process.killed) this.process.stdin.write(line + '\n');
    }

    Ask(line) {
        return new Promise((resolve, reject) => {
            this.pending.push({ resolve, reject });
            this.Send(line);
        });
    }

    Kill() {
        this.process.kill('SIGKILL');
        return this.exited;
    }

    /// Ends the script, which closes the window as a player would.
    Close() {
        this.process.stdin.end();
        return this.exited;
    }
}

/// How a run ended, when it did not end well: a crash, a hang or a sanitizer's report. Nothing for a clean end.
function Trouble(ending, { mayRefuseFile = false } = {}) {
    if (ending.timedOut) return 'hangs (timed out)';
    if (SANITIZER_REPORT.test(ending.stderr)) return 'sanitizer: ' + ending.stderr.slice(ending.stderr.search(SANITIZER_REPORT)).split('\n')[0].slice(0, 200);
    if (ending.signal) return `dies of ${ending.signal}`;
    if (ending.code === 0) return null;
    if (mayRefuseFile && RefusesFile(ending)) return null;
    return `exits ${ending.code}: ${LastLine(ending.stderr)}`;
}

/// The game would not open the save file at all, and said so.
function RefusesFile(ending) {
    const lastLines = ending.stderr.trim().split('\n').slice(-5).join('\n');
    return ending.code !== 0 && !ending.signal && !ending.timedOut && /corvane\.db/.test(lastLines);
}

function LastLine(text) {
    const lines = text.trim().split('\n');
    return (lines.at(-1) ?? '').slice(0, 200);
}

function TemporaryFolder(prefix = 'corvane-faults-') {
    return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

function Sql(file, statement) {
    return execFileSync('sqlite3', ['-batch', file, statement], { encoding: 'utf8', maxBuffer: 1 << 30, stdio: ['pipe', 'pipe', 'ignore'] });
}

/// Writes a save file as the game lays it out: slots by key, with the bodies given as text.
function WriteSaves(file, slots, version = 61) {
    const rows = Object.entries(slots).map(([key, body]) => [key.startsWith('save') ? 'SaveFileModel' : 'BestValuesModel', key, body]);
    const script = [
        'CREATE TABLE records (class TEXT, key TEXT, body TEXT NOT NULL, PRIMARY KEY (class, key));',
        `PRAGMA user_version = ${version};`,
        ...rows.map(([recordClass, key, body]) => `INSERT INTO records VALUES (${Quote(recordClass)}, ${Quote(key)}, ${Quote(body)});`),
    ].join('\n');
    execFileSync('sqlite3', ['-batch', file], { input: script, maxBuffer: 1 << 30 });
}

function Quote(text) {
    return "'" + text.replaceAll("'", "''") + "'";
}

/// Every row of a save file, by key, or null when the file cannot be read.
function ReadSaves(file) {
    try {
        const rows = JSON.parse(execFileSync('sqlite3', ['-batch', '-json', file, 'SELECT key, body FROM records;'], { encoding: 'utf8', maxBuffer: 1 << 30, stdio: ['pipe', 'pipe', 'ignore'] }) || '[]');
        return Object.fromEntries(rows.map((row) => [row.key, row.body]));
    } catch {
        return null;
    }
}

function StoredVersion(file) {
    try {
        return Number(Sql(file, 'PRAGMA user_version;').trim());
    } catch {
        return null;
    }
}

function IsWhole(file) {
    try {
        return Sql(file, 'PRAGMA quick_check;').trim() === 'ok';
    } catch {
        return false;
    }
}

module.exports = { Session, Trouble, RefusesFile, TemporaryFolder, WriteSaves, ReadSaves, StoredVersion, IsWhole, Sql };
