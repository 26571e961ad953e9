// One damaged or changed slot in a save file that is otherwise whole: what the main menu makes of it, and what the
// game writes back after playing it for a moment.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const body = require('./body');
const game = require('./game');

const MENU_TEXTS = JSON.parse(fs.readFileSync(path.join(__dirname, '../../assets/text/en/main_menu.json'), 'utf8'));
const UNREADABLE = MENU_TEXTS['slot.damaged'];
const EMPTY = MENU_TEXTS['slot.empty'];

/// The save panels of the main menu, by slot number: `title`, and whether the slot is `unreadable` or `empty`.
function Panels(ui) {
    const panels = {};
    for (const element of ui) {
        const found = /savePanel(\d)\/(\w+)$/.exec(element.name);
        if (!found) continue;
        const panel = (panels[found[1]] ??= { unreadable: false, empty: false, title: null });
        if (found[2] === 'titleText') panel.title = element.text;
        if (element.text === UNREADABLE) panel.unreadable = true;
        if (found[2] === 'emptyText' && element.text === EMPTY) panel.empty = true;
    }
    return panels;
}

/// Opens the main menu on a save file, enters slot 1 when the menu offers it, and closes the game.
async function OpenMenu(context, folder, { enter = true, script = [] } = {}) {
    const session = new game.Session(context.playtest, folder, { timeout: context.timeout, wrapper: context.wrapper });
    const outcome = { panels: null, state: null };
    try {
        session.Send('wait 0.5');
        outcome.panels = Panels(await session.Ask('ui'));
        if (enter && outcome.panels[1] && !outcome.panels[1].unreadable) {
            session.Send('start 1');
            for (const line of script) session.Send(line);
            outcome.state = body.Parse(JSON.stringify(await session.Ask('state')));
        }
    } catch {
        // The game ended early; its ending says why.
    }
    outcome.ending = await session.Close();
    return outcome;
}

/// Plays `slotText` from slot 1 of a save file whose slot 2 holds the untouched base slot.
async function PlaySlot(context, slotText, { version = 61 } = {}) {
    const folder = game.TemporaryFolder();
    const file = path.join(folder, 'corvane.db');
    game.WriteSaves(file, { save1: slotText, save2: context.baseText }, version);
    const bytes = fs.readFileSync(file);
    const outcome = await OpenMenu(context, folder);
    outcome.folder = folder;
    outcome.fileKept = fs.readFileSync(file).equals(bytes);
    outcome.rows = game.ReadSaves(file);
    return outcome;
}

function Discard(outcome) {
    fs.rmSync(outcome.folder, { recursive: true, force: true });
}

/// What is wrong with how the game met a slot, or null when it met it well. `expected` is "refuse" for damage,
/// "keep" for a slot that play could make, "either" where the game may do both, as long as it does it cleanly, and
/// "lowered" for a value above a largest one of the tuning, which loads at that largest and only there.
function JudgeSlot(context, outcome, slotText, expected, options = {}) {
    const trouble = game.Trouble(outcome.ending, { mayRefuseFile: true });
    if (trouble) return trouble;
    if (game.RefusesFile(outcome.ending) || !outcome.panels?.[1]) {
        if (!outcome.fileKept) return 'the file is refused, but changed';
        return expected === 'keep' || expected === 'lowered' ? 'the whole file is refused, though play could make this slot' : null;
    }
    if (!outcome.panels[2] || outcome.panels[2].unreadable) return 'the untouched slot 2 is no longer offered';
    if (outcome.panels[1].unreadable) {
        if (outcome.rows?.save1 !== slotText) return 'refused, but the slot was changed';
        return expected === 'keep' || expected === 'lowered' ? 'refused, though a build could write it' : null;
    }
    // Entering a slot that shows as empty starts a new game in it, over the run that the file holds.
    if (outcome.panels[1].empty) return 'the slot is shown as empty';
    const written = outcome.rows?.save1;
    const changes = Changes(context, slotText, written, options);
    if (expected === 'refuse')
        return changes.length ? `loaded, and written back as ${Describe(changes[0])}` : 'loaded, though play cannot make it';
    if (expected === 'lowered') {
        const lowered = changes.filter((change) => change.path === options.focus && Number(change.after) < Number(change.before));
        if (lowered.length !== 1) return 'loaded, and not brought down to what today allows';
        changes.splice(changes.indexOf(lowered[0]), 1);
    }
    if (!outcome.state || outcome.state.scene !== 'game') return 'offered, but the game did not open it';
    return changes.length ? `loaded as something else: ${Describe(changes[0])}` : null;
}

/// What the game wrote back that play does not explain.
function Changes(context, slotText, written, { compare, focus }) {
    if (written === undefined) return [{ path: '', before: 'the slot', after: 'missing' }];
    let before;
    try {
        before = body.Parse(slotText);
    } catch {
        return written === slotText ? [] : [{ path: '', before: 'text that is not JSON', after: body.Show(written) }];
    }
    const after = body.Parse(written);
    if (compare) return compare(before, after);
    // What changed where the case changed the slot says most.
    const near = (change) => (focus && (change.path + '/').startsWith(focus + '/') ? 0 : 1);
    return context.movement.Unexplained(body.Differences(before, after)).sort((a, b) => near(a) - near(b));
}

function Describe(change) {
    return `${change.path || 'the body'}: ${change.before} -> ${change.after}`;
}

/// Loads the base slot once and keeps the body that the game writes for it, so that the sweep starts from a whole
/// body of the running game, then plays it again to learn which properties move with play alone.
async function PrepareBase(context, { fixture, days }) {
    const folder = game.TemporaryFolder();
    const file = path.join(folder, 'corvane.db');
    const script = [];
    if (fixture) game.WriteSaves(file, { save1: fs.readFileSync(fixture, 'utf8') });
    else script.push(`autoplay ${days}`, 'until /save/timeModel/hour == 22 400');
    const made = await OpenMenu({ ...context, timeout: 900 }, folder, { script });
    const trouble = game.Trouble(made.ending);
    context.baseText = game.ReadSaves(file)?.save1;
    fs.rmSync(folder, { recursive: true, force: true });
    if (trouble || !made.state || !context.baseText)
        throw new Error(`the base slot could not be made: ${trouble ?? 'the game did not open it'}`);
    context.base = body.Parse(context.baseText);

    context.movement = new body.Movement([]);
    const control = await PlaySlot(context, context.baseText);
    const written = control.rows?.save1;
    Discard(control);
    if (game.Trouble(control.ending) || control.panels?.[1]?.unreadable || !written)
        throw new Error('the game does not take back a slot that it wrote itself');
    context.movement = new body.Movement(body.Differences(context.base, body.Parse(written)));
}

module.exports = { Panels, OpenMenu, PlaySlot, JudgeSlot, Discard, PrepareBase, UNREADABLE };
