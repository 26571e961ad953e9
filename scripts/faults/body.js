// A slot's body as a tree of JSON: its properties by path, changes to one of them, and what differs between two.
'use strict';

/// Every property of the body once: each record below a list is taken from the list's first entry.
function Properties(body, at = '') {
    const found = [];
    if (Array.isArray(body)) {
        if (body.length > 0 && IsRecord(body[0])) found.push(...Properties(body[0], `${at}/0`));
        else if (body.length > 0) found.push({ path: `${at}/0`, value: body[0] });
        return found;
    }
    for (const [name, value] of Object.entries(body)) {
        found.push({ path: `${at}/${name}`, value });
        if (value !== null && typeof value === 'object') found.push(...Properties(value, `${at}/${name}`));
    }
    return found;
}

function IsRecord(value) {
    return value !== null && typeof value === 'object' && !Array.isArray(value);
}

function Steps(pointer) {
    return pointer.split('/').slice(1);
}

function Get(body, pointer) {
    return Steps(pointer).reduce((value, step) => (value === undefined || value === null ? undefined : value[step]), body);
}

/// A copy of `body` in which `change(parent, name)` has been applied at `pointer`.
function Changed(body, pointer, change) {
    const copy = structuredClone(body);
    const steps = Steps(pointer);
    const parent = steps.slice(0, -1).reduce((value, step) => value[step], copy);
    change(parent, steps.at(-1));
    return copy;
}

const Set = (body, pointer, value) => Changed(body, pointer, (parent, name) => (parent[name] = value));

const Remove = (body, pointer) =>
    Changed(body, pointer, (parent, name) => (Array.isArray(parent) ? parent.splice(Number(name), 1) : delete parent[name]));

/// Renames a property, keeping its place among the others, as a slip of one letter would.
const Rename = (body, pointer, newName) =>
    Changed(body, pointer, (parent, name) => {
        const entries = Object.entries(parent).map(([key, value]) => [key === name ? newName : key, value]);
        for (const key of Object.keys(parent)) delete parent[key];
        Object.assign(parent, Object.fromEntries(entries));
    });

/// Where two bodies differ, as paths with what each holds there.
function Differences(before, after, at = '', found = []) {
    if (Kind(before) !== Kind(after)) {
        found.push({ path: at, before: Show(before), after: Show(after), shape: true });
    } else if (Array.isArray(before)) {
        if (before.length !== after.length) found.push({ path: at, before: `${before.length} entries`, after: `${after.length} entries`, shape: true });
        for (let i = 0; i < Math.min(before.length, after.length); ++i) Differences(before[i], after[i], `${at}/${i}`, found);
    } else if (IsRecord(before)) {
        for (const name of new globalThis.Set([...Object.keys(before), ...Object.keys(after)])) {
            if (!(name in after)) found.push({ path: `${at}/${name}`, before: Show(before[name]), after: 'missing', shape: true });
            else if (!(name in before)) found.push({ path: `${at}/${name}`, before: 'missing', after: Show(after[name]), shape: true });
            else Differences(before[name], after[name], `${at}/${name}`, found);
        }
    } else if (before !== after) {
        found.push({ path: at, before: Show(before), after: Show(after) });
    }
    return found;
}

function Kind(value) {
    if (value === null) return 'null';
    if (Array.isArray(value)) return 'list';
    return typeof value;
}

function Show(value) {
    const text = JSON.stringify(value) ?? 'missing';
    return text.length > 60 ? text.slice(0, 57) + '...' : text;
}

// Where someone stands is worked out again as they are loaded (a sleeper lies in their bed, whatever the number
// says), so positions are never judged.
const POSITION = /\/(xPos|yPos|initXPos|initYPos)$/;

/// The paths that play itself moves in the moments between loading a slot and closing the game: those of a
/// difference, everything below a list whose length changed, and positions.
class Movement {
    constructor(differences) {
        this.paths = differences.map((difference) => difference.path);
    }

    Covers(pointer) {
        return POSITION.test(pointer) || this.paths.some((moving) => pointer === moving || pointer.startsWith(moving + '/'));
    }

    /// The differences that play does not explain. A property that is missing or added is never explained, since
    /// play neither drops a property nor makes one up.
    Unexplained(differences) {
        return differences.filter((difference) => {
            const isPropertyGone = difference.before === 'missing' || difference.after === 'missing';
            return isPropertyGone || !this.Covers(difference.path);
        });
    }
}

// Whole numbers beyond 2^53 (the creation time of a slot) would lose digits in a JavaScript number, so they are
// carried as text with a mark, and written back as numbers.
const BIG_MARK = '#whole#';
const BIG_NUMBER = /([:\[,]\s*)(-?\d{16,})(?=\s*[,\]}])/g;

function Parse(text) {
    return JSON.parse(text.replace(BIG_NUMBER, `$1"${BIG_MARK}$2"`));
}

function Stringify(body) {
    return JSON.stringify(body).replace(new RegExp(`"${BIG_MARK}(-?\\d+)"`, 'g'), '$1');
}

function IsBig(value) {
    return typeof value === 'string' && value.startsWith(BIG_MARK);
}

module.exports = { Parse, Stringify, IsBig, Properties, Get, Set, Remove, Rename, Differences, Movement, Show, IsRecord };
