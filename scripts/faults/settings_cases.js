// Cases of damaged settings and achievements: `preferences.json` and `games-service.json` that are not what the
// game writes. Neither may keep the player from a run, and whatever the game sets aside is kept, every copy of it.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const game = require('./game');
const { OpenMenu } = require('./slots');

const EARLIER_COPY = Buffer.from('{"an earlier copy that was set aside": true\n');

const WHOLE = {
    'preferences.json': '{\n  "MASTER_VOLUME": 0.5,\n  "QUALITY_LEVEL": 1\n}\n',
    'games-service.json': '{"achievements":{"baby_steps":1,"first_blood":1,"survivalist":0.4},"leaderboards":{}}',
};

const WRONG_TYPES = {
    'preferences.json': '{"MASTER_VOLUME": "loud", "QUALITY_LEVEL": [1], "FAST_FORWARD": {"on": true}}',
    'games-service.json': '{"achievements": "all of them", "leaderboards": [1, 2]}',
};

const ABSURD = {
    'preferences.json': '{"MASTER_VOLUME": 1e308, "MUSIC_VOLUME": -1e308, "QUALITY_LEVEL": 123456789012}',
    'games-service.json': '{"achievements": {"first_blood": 1e308, "baby_steps": -5, "no_such_one": 1}}',
};

function Contents(file) {
    const whole = WHOLE[file];
    return [
        ['empty', ''],
        ['not JSON', 'volume = loud\n'],
        ['cut short', whole.slice(0, Math.floor(whole.length / 2))],
        ['a list', '[1, 2, 3]'],
        ['null', 'null'],
        ['binary', Buffer.from(Array.from({ length: 256 }, (_, i) => i))],
        ['wrong types', WRONG_TYPES[file]],
        ['absurd numbers', ABSURD[file]],
        ['nested 100,000 deep', '['.repeat(100_000) + ']'.repeat(100_000)],
        ['5 MB of keys', '{' + Array.from({ length: 300_000 }, (_, i) => `"key${i}": ${i}`).join(',') + '}'],
    ];
}

/// Every file in the folder and one level below, so that a copy set aside anywhere in it is found.
function FilesIn(folder) {
    return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
        const where = path.join(folder, entry.name);
        if (entry.isFile()) return [where];
        return entry.isDirectory() ? fs.readdirSync(where).map((name) => path.join(where, name)).filter((file) => fs.statSync(file).isFile()) : [];
    });
}

function IsKept(folder, bytes) {
    return FilesIn(folder).some((file) => fs.statSync(file).size === bytes.length && fs.readFileSync(file).equals(bytes));
}

function IsObject(file) {
    try {
        const value = JSON.parse(fs.readFileSync(file, 'utf8'));
        return value !== null && typeof value === 'object' && !Array.isArray(value);
    } catch {
        return false;
    }
}

async function PlayWithSettings(context, file, prepare) {
    const folder = game.TemporaryFolder();
    game.WriteSaves(path.join(folder, 'corvane.db'), { save1: context.baseText });
    fs.writeFileSync(path.join(folder, file + '.damaged'), EARLIER_COPY);
    const damaged = prepare(path.join(folder, file));
    const outcome = await OpenMenu(context, folder);
    const trouble = game.Trouble(outcome.ending);
    let verdict = null;
    if (trouble) verdict = trouble;
    else if (!outcome.state) verdict = 'the settings kept the player from the run';
    else if (!IsKept(folder, EARLIER_COPY)) verdict = 'an earlier set-aside copy was written over';
    else if (damaged && !IsKept(folder, damaged) && !IsObject(path.join(folder, file))) verdict = 'the damaged file was neither read nor kept';
    fs.rmSync(folder, { recursive: true, force: true });
    return verdict;
}

function SettingsCases() {
    const cases = [];
    for (const file of Object.keys(WHOLE)) {
        for (const [name, content] of Contents(file)) {
            const bytes = Buffer.from(content);
            cases.push({
                kind: 'damaged settings file',
                name: `${file}: ${name}`,
                Run: (context) =>
                    PlayWithSettings(context, file, (where) => {
                        fs.writeFileSync(where, bytes);
                        return bytes;
                    }),
            });
        }
        cases.push({
            kind: 'damaged settings file',
            name: `${file}: a folder in its place`,
            Run: (context) =>
                PlayWithSettings(context, file, (where) => {
                    fs.mkdirSync(where);
                    return null;
                }),
        });
    }
    return cases;
}

module.exports = { SettingsCases };
