// Cases of a hard end or a full disk: `kill -9` while the game saves or migrates, and saves that find no room.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const body = require('./body');
const game = require('./game');
const { OpenMenu } = require('./slots');
const { Random, WholeFile, OldSlot, Migrated } = require('./file_cases');

const Pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

function When(slot) {
    const time = slot.timeModel;
    return [time.day, time.hour, time.timePassedThisHour];
}

function IsLater(slot, than) {
    const [a, b] = [When(slot), When(than)];
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return a[i] > b[i];
    return true;
}

/// After a hard end the file must be whole, hold the last save that the game had finished or a later one, and open.
async function JudgeAfterKill(context, folder, committed) {
    const file = path.join(folder, 'corvane.db');
    if (!game.IsWhole(file)) return 'the file is damaged after the kill';
    const stored = game.ReadSaves(file)?.save1;
    if (stored === undefined) return 'the slot is gone after the kill';
    const slot = body.Parse(stored);
    const isCommitted = body.Differences(committed, slot).length === 0;
    if (!isCommitted && !IsLater(slot, committed)) return `the slot went back to ${When(slot).join(':')} from the save of ${When(committed).join(':')}`;
    const reopened = await OpenMenu(context, folder, { enter: false });
    const trouble = game.Trouble(reopened.ending);
    if (trouble) return `after the kill: ${trouble}`;
    return reopened.panels?.[1]?.unreadable === false ? null : 'the slot cannot be read after the kill';
}

/// Saves as fast as a player could make it (focus lost and gained, over and over) and is killed at a moment that
/// the seed chooses, most likely inside a save.
function KillWhileSavingCases(context, count, seed) {
    const random = Random(seed + 2);
    return Array.from({ length: count }, (_, index) => {
        const delay = Math.round(200 + random() * 1500);
        return {
            kind: 'kill -9 while saving',
            name: `#${index + 1}, ${delay} ms into the saves`,
            async Run() {
                const folder = game.TemporaryFolder();
                game.WriteSaves(path.join(folder, 'corvane.db'), { save1: context.baseText });
                let committed = context.base;
                const session = new game.Session(context.playtest, folder, { timeout: context.timeout, wrapper: context.wrapper });
                const killed = Pause(delay).then(() => session.Kill());
                try {
                    session.Send('wait 0.5');
                    session.Send('start 1');
                    const errors = (await session.Ask('state')).errors;
                    for (;;) {
                        session.Send('wait 0.1');
                        session.Send('focus lost');
                        const state = body.Parse(JSON.stringify(await session.Ask('state')));
                        if (state.errors === errors) committed = state.save;
                        session.Send('focus gained');
                    }
                } catch {
                    // The kill ended it.
                }
                const ending = await killed;
                if (ending.signal !== 'SIGKILL') return game.Trouble(ending) ?? 'the game ended before the kill';
                const verdict = await JudgeAfterKill(context, folder, committed);
                fs.rmSync(folder, { recursive: true, force: true });
                return verdict;
            },
        };
    });
}

/// Opens a file that an older game wrote, which the main menu migrates at once, and kills the game within the first
/// moments. The file must then be either as it was or wholly migrated.
function KillWhileMigratingCases(context, count, seed) {
    const random = Random(seed + 3);
    const versions = [54, 57, 59];
    return Array.from({ length: count }, (_, index) => {
        const version = versions[index % versions.length];
        const delay = Math.round(random() * 150);
        return {
            kind: 'kill -9 while migrating',
            name: `#${index + 1}, version ${version}, ${delay} ms after start`,
            async Run() {
                const folder = game.TemporaryFolder();
                const file = path.join(folder, 'corvane.db');
                const bytes = WholeFile(context, version, OldSlot);
                fs.writeFileSync(file, bytes);
                const rowsBefore = game.ReadSaves(file);
                const session = new game.Session(context.playtest, folder, { timeout: context.timeout, wrapper: context.wrapper });
                session.Send('wait 0.5');
                await Pause(delay);
                const ending = await session.Kill();
                const verdict = ending.signal === 'SIGKILL' ? await JudgeAfterMigrationKill(context, folder, rowsBefore, version) : game.Trouble(ending);
                fs.rmSync(folder, { recursive: true, force: true });
                return verdict;
            },
        };
    });
}

async function JudgeAfterMigrationKill(context, folder, rowsBefore, version) {
    const file = path.join(folder, 'corvane.db');
    if (!game.IsWhole(file)) return 'the file is damaged after the kill';
    const stored = game.StoredVersion(file);
    const rows = game.ReadSaves(file);
    const isAsItWas = stored === version && JSON.stringify(rows) === JSON.stringify(rowsBefore);
    const isMigrated =
        stored === 61 &&
        Object.entries(rowsBefore).every(
            ([key, text]) => !key.startsWith('save') || body.Differences(Migrated(body.Parse(text), version, Number(key.slice(4))), body.Parse(rows[key])).length === 0
        );
    if (!isAsItWas && !isMigrated) return `the file is neither as it was nor migrated (version ${stored})`;
    const reopened = await OpenMenu(context, folder, { enter: false });
    const trouble = game.Trouble(reopened.ending);
    if (trouble) return `after the kill: ${trouble}`;
    return [1, 2, 3].every((number) => reopened.panels?.[number]?.unreadable === false) ? null : 'a slot cannot be read after the kill';
}

/// A disk of its own for one case: a small tmpfs where one can be mounted, else none, and then a file size limit
/// stands in for it (every write past the first kilobyte of a file fails).
class SmallDisk {
    static CanMount() {
        if (SmallDisk.canMount !== undefined) return SmallDisk.canMount;
        const probe = game.TemporaryFolder();
        try {
            execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=64k', 'tmpfs', probe], { stdio: 'ignore' });
            execFileSync('umount', [probe], { stdio: 'ignore' });
            SmallDisk.canMount = true;
        } catch {
            SmallDisk.canMount = false;
        }
        fs.rmSync(probe, { recursive: true, force: true });
        return SmallDisk.canMount;
    }

    constructor() {
        this.folder = game.TemporaryFolder();
        this.isMounted = SmallDisk.CanMount();
        if (this.isMounted) execFileSync('mount', ['-t', 'tmpfs', '-o', 'size=8m', 'tmpfs', this.folder]);
        this.filler = path.join(this.folder, 'filler');
    }

    /// What the game is started with: the file size limit, where there is no disk of its own.
    get wrapper() {
        return this.isMounted ? [] : ['bash', '-c', 'trap "" XFSZ; ulimit -f 1; exec "$0" "$@"'];
    }

    /// Leaves about `room` bytes free.
    Fill(room) {
        if (!this.isMounted) return;
        const { bavail, bsize } = fs.statfsSync(this.folder);
        fs.writeFileSync(this.filler, Buffer.alloc(Math.max(0, bavail * bsize - room)));
    }

    Free() {
        fs.rmSync(this.filler, { force: true });
    }

    Release() {
        if (this.isMounted) execFileSync('umount', [this.folder]);
        fs.rmSync(this.folder, { recursive: true, force: true });
    }
}

const ROOMS = [0, 2048, 8192, 32768];

/// Saves that find the disk full: the last save must stay whole, the player must be told, and once there is room
/// again the slot opens and saves.
function FullDiskCases(context) {
    const cases = [];
    const Case = (what, room, run) =>
        cases.push({
            kind: 'full disk',
            name: `${what}, ${room} bytes free`,
            async Run() {
                const disk = new SmallDisk();
                try {
                    return await run(disk, room);
                } finally {
                    disk.Release();
                }
            },
        });
    for (const room of ROOMS) {
        Case('saving', room, (disk) => SaveOnFullDisk(context, disk, room));
        Case('a first start', room, (disk) => StartOnFullDisk(context, disk, room));
        Case('migrating', room, (disk) => MigrateOnFullDisk(context, disk, room));
    }
    return cases;
}

async function SaveOnFullDisk(context, disk, room) {
    const file = path.join(disk.folder, 'corvane.db');
    game.WriteSaves(file, { save1: context.baseText });
    const session = new game.Session(context.playtest, disk.folder, { timeout: context.timeout, wrapper: disk.wrapper });
    let told = false;
    let lastSave = context.baseText;
    try {
        session.Send('wait 0.5');
        session.Send('start 1');
        const before = await session.Ask('state');
        lastSave = game.ReadSaves(file).save1;
        disk.Fill(room);
        session.Send('wait 0.5');
        session.Send('focus lost');
        told = (await session.Ask('state')).errors > before.errors;
        session.Send('focus gained');
        session.Send('wait 0.5');
    } catch {
        // The ending says why.
    }
    const ending = await session.Close();
    // A game that closes while its save fails may say so and end with a failure.
    const trouble = game.Trouble(ending);
    if (trouble && !(told && ending.code === 1 && !ending.signal)) return trouble;
    if (!game.IsWhole(file)) return 'the file is damaged';
    const stored = game.ReadSaves(file)?.save1;
    if (told && stored !== lastSave) return 'a save that failed changed the slot';
    // With some room left, the save may have gone through.
    if (!told && stored === lastSave) return 'a save that failed was not told';
    if (!told && (stored === undefined || !IsLater(body.Parse(stored), body.Parse(lastSave)))) return 'the last save was lost';
    return AfterRoom(context, disk);
}

async function StartOnFullDisk(context, disk, room) {
    disk.Fill(room);
    const outcome = await OpenMenu({ ...context, wrapper: disk.wrapper }, disk.folder);
    const trouble = game.Trouble(outcome.ending, { mayRefuseFile: true });
    if (trouble) return trouble;
    return AfterRoom(context, disk);
}

async function MigrateOnFullDisk(context, disk, room) {
    const file = path.join(disk.folder, 'corvane.db');
    const bytes = WholeFile(context, 59, OldSlot);
    fs.writeFileSync(file, bytes);
    const rowsBefore = game.ReadSaves(file);
    disk.Fill(room);
    const outcome = await OpenMenu({ ...context, wrapper: disk.wrapper }, disk.folder, { enter: false });
    const trouble = game.Trouble(outcome.ending, { mayRefuseFile: true });
    if (trouble) return trouble;
    const version = game.StoredVersion(file);
    if (version === 59 && !fs.readFileSync(file).equals(bytes)) return 'a migration that failed changed the file';
    if (version !== 59 && version !== 61) return `the file is left at version ${version}`;
    if (version === 61) {
        const rows = game.ReadSaves(file);
        for (const [key, text] of Object.entries(rowsBefore))
            if (key.startsWith('save') && body.Differences(Migrated(body.Parse(text), 59, Number(key.slice(4))), body.Parse(rows[key])).length)
                return `${key} is migrated wrongly`;
    }
    return AfterRoom(context, disk);
}

/// With room again, the game opens the file and slot 1 saves.
async function AfterRoom(context, disk) {
    disk.Free();
    const outcome = await OpenMenu({ ...context, wrapper: [] }, disk.folder);
    const trouble = game.Trouble(outcome.ending);
    if (trouble) return `with room again: ${trouble}`;
    if (!outcome.state || outcome.state.errors > 0) return 'with room again, slot 1 does not open and save';
    return null;
}

/// How the disk is made full on this machine.
function FullDiskMethod() {
    return SmallDisk.CanMount() ? 'a small tmpfs of its own' : 'a file size limit (no tmpfs can be mounted here)';
}

module.exports = { FullDiskMethod, KillWhileSavingCases, KillWhileMigratingCases, FullDiskCases };
