// Cases of a damaged save file: bytes flipped, the file cut short, and its stored version lowered or raised.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const body = require('./body');
const game = require('./game');
const { OpenMenu, JudgeSlot } = require('./slots');

/// A small generator of its own, so that a seed gives the same cases on every machine.
function Random(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

/// A whole save file of three late slots, as bytes. `shape` makes each slot what an older game would have written.
function WholeFile(context, version = 61, shape = (slot) => slot) {
    const folder = game.TemporaryFolder();
    const file = path.join(folder, 'corvane.db');
    const slots = Object.fromEntries(['save1', 'save2', 'save3'].map((key) => [key, body.Stringify(shape({ ...context.base, saveFileName: key }, version))]));
    game.WriteSaves(file, slots, version);
    const bytes = fs.readFileSync(file);
    fs.rmSync(folder, { recursive: true, force: true });
    return bytes;
}

const HEADER_VERSION_OFFSET = 60;

/// Opens the main menu on these bytes, enters slot 1 if it is offered, and judges the file and the slot.
async function PlayFile(context, bytes, { mustOpen = false } = {}) {
    const folder = game.TemporaryFolder();
    const file = path.join(folder, 'corvane.db');
    fs.writeFileSync(file, bytes);
    const rowsBefore = game.ReadSaves(file);
    const versionBefore = bytes.length >= 100 ? bytes.readInt32BE(HEADER_VERSION_OFFSET) : null;
    const outcome = await OpenMenu(context, folder);
    outcome.fileKept = fs.readFileSync(file).equals(bytes);
    outcome.rows = game.ReadSaves(file);
    const isRefused = game.RefusesFile(outcome.ending) || !outcome.panels?.[1];
    const verdict = mustOpen && isRefused ? 'a file that an older game wrote is refused' : JudgeFile(context, outcome, { bytes, rowsBefore, versionBefore, folder });
    fs.rmSync(folder, { recursive: true, force: true });
    return verdict;
}

function JudgeFile(context, outcome, { bytes, rowsBefore, versionBefore, folder }) {
    const trouble = game.Trouble(outcome.ending, { mayRefuseFile: true });
    if (trouble) return trouble;
    if (game.RefusesFile(outcome.ending) || !outcome.panels?.[1])
        return outcome.fileKept ? null : 'the file is refused, but changed';
    if (bytes.length === 0) return null;
    if (!rowsBefore) return 'a file that SQLite cannot read is opened';
    // A file of another version that opens is migrated; the version cases judge that.
    if (versionBefore !== null && versionBefore < 61) return JudgeMigration(context, folder, rowsBefore, versionBefore);
    const slot = rowsBefore.save1;
    // A flip in the key leaves slot 1 empty; the damaged row stays as it was, under its other key.
    if (slot === undefined) return null;
    for (const key of ['save2', 'save3'])
        if (rowsBefore[key] !== undefined && outcome.rows?.[key] !== rowsBefore[key]) return `${key}, never entered, was changed`;
    return JudgeSlot(context, { ...outcome, panels: { ...outcome.panels, 2: { unreadable: false } } }, slot, 'either');
}

/// A migrated file holds what the migration fills in for its version, and a copy of the file as it was lies
/// beside it. (A file whose slots already hold what the migration would fill in may instead be refused, untouched:
/// its version number is what was damaged.)
function JudgeMigration(context, folder, rowsBefore, version) {
    const file = path.join(folder, 'corvane.db');
    if (game.StoredVersion(file) !== 61) return `version ${version} was not brought up to 61`;
    const rowsAfter = game.ReadSaves(file);
    for (const [key, text] of Object.entries(rowsBefore)) {
        if (!key.startsWith('save')) continue;
        const wanted = Migrated(body.Parse(text), version, Number(key.slice(4)));
        const changes = context.movement.Unexplained(body.Differences(wanted, body.Parse(rowsAfter[key])));
        if (changes.length) return `${key} migrated wrongly at ${changes[0].path}: ${changes[0].before} -> ${changes[0].after}`;
    }
    const copies = fs.readdirSync(folder).filter((name) => name !== 'corvane.db' && /\.db|backup|copy/i.test(name) && !/-journal$|-wal$/.test(name));
    const isCopy = (name) => {
        const copy = path.join(folder, name);
        const rows = game.ReadSaves(copy);
        return game.StoredVersion(copy) === version && rows && JSON.stringify(rows) === JSON.stringify(rowsBefore);
    };
    return copies.some(isCopy) ? null : `migrated from ${version} with no copy of the file as it was`;
}

/// A slot as a game of `version` wrote it: without what the migration fills in.
function OldSlot(slot, version) {
    const old = structuredClone(slot);
    if (version < 55) for (const name of ['worldName', 'saveFileInitialVersion', 'saveFileInitialBuild', 'saveFileInitialPlatform']) delete old[name];
    if (version < 58) delete old.environmentModel;
    if (version < 60) delete old.skillSystemManagerModel;
    return old;
}

/// What the migration fills in for a slot of `version`: names and difficulty below 55, the weather below 58, the
/// skills below 60.
function Migrated(slot, version, number) {
    const wanted = structuredClone(slot);
    if (version < 55) {
        Object.assign(wanted, { worldName: `Corvane ${number}`, saveFileInitialVersion: '< 1.2.7', saveFileInitialBuild: '12046', saveFileInitialPlatform: 'Unknown' });
        wanted.gameControllerModel.difficulty += 5;
    }
    if (version < 58) wanted.environmentModel = { ActiveWeatherEvent: null, LightningCharge: 0, LightningStrikeBuildingCount: 0 };
    if (version < 60) wanted.skillSystemManagerModel = { attainedSkillsUIDs: [], skillPoints: slot.currentStatsModel.currentZombiesKilled };
    return wanted;
}

/// Where the index of keys holds slot 2: its entry is the key alone, where the table's row goes on with the body.
function KeyIndexEntry(bytes) {
    const entry = Buffer.from('SaveFileModelsave2');
    for (let at = bytes.indexOf(entry); at >= 0; at = bytes.indexOf(entry, at + 1))
        if (bytes[at + entry.length] !== '{'.charCodeAt(0)) return at;
    return -1;
}

function FlipCases(context, count, seed) {
    const random = Random(seed);
    // A flip in the index of keys, which a quick check of the file does not compare with the rows.
    const inIndex = {
        kind: 'byte flip',
        name: 'a letter of the key index',
        Run: () => {
            const damaged = WholeFile(context);
            const at = KeyIndexEntry(damaged);
            if (at < 0) return 'the sweep found no index of keys';
            damaged[at + 'SaveFileMod'.length] ^= 1 << 5;
            return PlayFile(context, damaged);
        },
    };
    return [inIndex, ...Array.from({ length: count }, () => {
        const bytes = WholeFile(context);
        const offset = Math.floor(random() * bytes.length);
        const bit = Math.floor(random() * 8);
        return {
            kind: 'byte flip',
            name: `bit ${bit} of byte ${offset}`,
            Run: () => {
                const damaged = Buffer.from(bytes);
                damaged[offset] ^= 1 << bit;
                return PlayFile(context, damaged);
            },
        };
    })];
}

function TruncationCases(context, count, seed) {
    const random = Random(seed + 1);
    const size = WholeFile(context).length;
    const lengths = [0, 1, 99, 100, 4096, size - 1, ...Array.from({ length: Math.max(0, count - 6) }, () => Math.floor(random() * size))];
    return lengths.slice(0, Math.max(count, 6)).map((length) => ({
        kind: 'truncation',
        name: `cut to ${length} of ${size} bytes`,
        Run: () => PlayFile(context, WholeFile(context).subarray(0, length)),
    }));
}

// Lowered: what a dump and restore gives (0), what single flipped bits of 61 give, and the versions that the
// migration steps start at. Raised: a later game's, and the largest that the header holds.
const LOWERED = [0, 29, 45, 53, 54, 57, 59, 60, -1];
const RAISED = [62, 100, 2147483647];

function VersionCases(context) {
    // Slots of today under a lower number: the number is what is damaged.
    const lowered = LOWERED.map((version) => ({
        kind: 'version lowered',
        name: `${version}`,
        Run: () => PlayFile(context, WholeFile(context, version)),
    }));
    // Slots as older games wrote them, which must be brought up to date and then play.
    const old = LOWERED.filter((version) => version >= 0).map((version) => ({
        kind: 'older file',
        name: `version ${version}`,
        Run: () => PlayFile(context, WholeFile(context, version, OldSlot), { mustOpen: true }),
    }));
    const raised = RAISED.map((version) => ({
        kind: 'version raised',
        name: `${version}`,
        Run: async () => {
            const bytes = WholeFile(context, version);
            const folder = game.TemporaryFolder();
            fs.writeFileSync(path.join(folder, 'corvane.db'), bytes);
            const outcome = await OpenMenu(context, folder);
            const kept = fs.readFileSync(path.join(folder, 'corvane.db')).equals(bytes);
            fs.rmSync(folder, { recursive: true, force: true });
            const trouble = game.Trouble(outcome.ending, { mayRefuseFile: true });
            if (trouble) return trouble;
            if (!kept) return 'a file of a newer game was changed';
            return game.RefusesFile(outcome.ending) || !outcome.panels?.[1] ? null : 'a file of a newer game is opened';
        },
    }));
    return [...lowered, ...old, ...raised];
}

module.exports = { Random, WholeFile, OldSlot, FlipCases, TruncationCases, VersionCases, Migrated, JudgeMigration };
