// Cases made from the late base slot: each of its properties removed, renamed, nulled, mistyped, made absurd or
// changed as play could; its lists grown far beyond any town; and hostile names for the town.
'use strict';

const body = require('./body');
const { PlaySlot, JudgeSlot, Discard } = require('./slots');

/// Plays one changed body and judges it.
function SlotCase(kind, name, make, expected, options = {}) {
    const focus = name.split(' ')[0];
    return {
        kind,
        name,
        async Run(context) {
            const changed = make(context.base);
            const text = typeof changed === 'string' ? changed : body.Stringify(changed);
            const outcome = await PlaySlot(context, text);
            const verdict = JudgeSlot(context, outcome, text, expected, { focus, ...options });
            Discard(outcome);
            return verdict;
        },
    };
}

// Values that no play makes, by the property's name. A wall's health is refused at or below 0 while the run goes on;
// an index past the end of its list, while -1 says "none".
const NEGATIVE = [-1];
const PAST_ANY_LIST = [1_000_000, -2];
const ABSURD = [
    [/Stock$/, NEGATIVE],
    [/^current(?!Season)[A-Z]/, NEGATIVE],
    [/^(health|starvationHours|skillPoints|unassignedCitizens|birthProgress|probability)$/, NEGATIVE],
    [/^(meatHeld|woodHeld|scrapHeld|amountOfClearingDone|knifeFighterTarget|aggregateKnifeFighterTarget)$/, NEGATIVE],
    [/^(totalZombieNumber|smallZombiesLeftToSpawn|bigZombiesLeftToSpawn|LightningStrikeBuildingCount)$/, NEGATIVE],
    [/^currentSeasonTransition(Progress|Duration)$/, NEGATIVE],
    [/^(plotIndex|plotGroupIndex|id|wallID|SleepLocationIndex|buildingIndex|buildingGroupIndex|buildingID)$/, PAST_ANY_LIST],
    [/^hordePathId$/, [-2]],
    [/^(level|baseLevel)$/, [-1]],
    [/^(citizenState|zombieTask|state|currentSeasonState|nextSeasonState)$/, [1000]],
    [/^hour$/, [24, -1]],
    [/^(day|timePassedThisHour)$/, NEGATIVE],
    [/^difficulty$/, [-1_000_000]],
];

function AbsurdValues(pointer, value) {
    const name = pointer.split('/').at(-1);
    if (pointer.endsWith('/walls/0/currentHealth')) return [-5];
    if (pointer.endsWith('/walls/0/level')) return [1000, -1];
    if (/^(buildingType|citizenType)$/.test(name)) return ['NoSuchKind'];
    if (/attainedSkillsUIDs\/0$/.test(pointer)) return ['no_such_skill'];
    if (typeof value !== 'number') return [];
    return ABSURD.find(([pattern]) => pattern.test(name))?.[1] ?? [];
}

// Values above a largest one that comes from the tuning data: a build with stronger walls or more levels wrote them,
// and they load at today's largest.
function AboveTheTuning(pointer) {
    if (pointer.endsWith('/walls/0/currentHealth')) return [1e9];
    if (/\/buildings\/0\/level$|\/baseLevel$/.test(pointer)) return [1000];
    if (pointer.endsWith('/hordePathId')) return [1_000_000];
    return [];
}

// Changes that play itself could make: fewer goods or points, a later hour, the snipers' hold-fire switch.
function PlausibleValue(pointer, value) {
    const name = pointer.split('/').at(-1);
    if (name === 'worldName') return 'New Corvane';
    if (name === 'haltFire') return !value;
    if (name === 'difficulty') return value + 1;
    if (name === 'hour' && value < 23) return value + 1;
    if (/Stock$|^current(?!Season|DaysSurvived)[A-Z]|^skillPoints$/.test(name) && value >= 1) return value - 1;
    return undefined;
}

function Mistyped(value) {
    if (body.IsBig(value) || typeof value === 'number') return String(body.IsBig(value) ? value.slice(7) : value);
    if (typeof value === 'string') return 7;
    if (typeof value === 'boolean') return String(value);
    if (Array.isArray(value)) return {};
    if (value === null) return 'none';
    return [];
}

function Slip(name) {
    return name.slice(0, -1) + (name.endsWith('x') ? 'y' : 'x');
}

function PropertyCases(context) {
    const cases = [];
    for (const { path, value } of body.Properties(context.base)) {
        const isEntry = /\/\d+$/.test(path);
        const name = `${path}`;
        if (!isEntry) {
            cases.push(SlotCase('property removed', name, (base) => body.Remove(base, path), 'refuse'));
            const slip = Slip(path.split('/').at(-1));
            cases.push(SlotCase('property renamed', `${name} as ${slip}`, (base) => body.Rename(base, path, slip), 'refuse'));
        }
        // The game writes null for some properties in some states; where it does, null is a value like another.
        if (value !== null) cases.push(SlotCase('property nulled', name, (base) => body.Set(base, path, null), 'either'));
        const wrong = Mistyped(value);
        cases.push(SlotCase('property mistyped', `${name} = ${body.Show(wrong)}`, (base) => body.Set(base, path, wrong), 'refuse'));
        for (const absurd of AbsurdValues(path, value))
            cases.push(SlotCase('property absurd', `${name} = ${absurd}`, (base) => body.Set(base, path, absurd), 'refuse'));
        for (const above of AboveTheTuning(path))
            cases.push(SlotCase('above the tuning', `${name} = ${above}`, (base) => body.Set(base, path, above), 'lowered'));
        const plausible = PlausibleValue(path, value);
        if (plausible !== undefined && !context.movement.Covers(path))
            cases.push(SlotCase('property plausible', `${name} = ${body.Show(plausible)}`, (base) => body.Set(base, path, plausible), 'keep'));
    }
    return cases;
}

/// Every list of the base that has an entry, grown by copies of its first. A town that play makes stays in the
/// hundreds; 100,000 is refused, and what lies between may load or be refused, but within the time of a case. The
/// crates have no bound.
function ListCases(context, sizes) {
    const cases = [];
    const lists = body.Properties(context.base).filter(({ value }) => Array.isArray(value) && value.length > 0);
    for (const { path, value } of lists) {
        for (const size of sizes) {
            const grown = () => Array.from({ length: size }, () => structuredClone(value[0]));
            const sameLength = (before, after) => {
                const [wanted, got] = [body.Get(before, path).length, body.Get(after, path)?.length];
                return wanted === got ? [] : [{ path, before: `${wanted} entries`, after: `${got} entries` }];
            };
            // Any number of crates may wait to be opened, and the pool of health records keeps those of everyone who
            // died of aught but hunger; both load in a time that grows with their number.
            const unbounded = ['/tacticalPackages', '/citizenHealths'].some((list) => path.endsWith(list));
            const expected = unbounded ? 'keep' : size >= 100_000 ? 'refuse' : 'either';
            cases.push(SlotCase('oversized list', `${path} x ${size}`, (base) => body.Set(base, path, grown()), expected, { compare: sameLength }));
        }
    }
    return cases;
}

// Names that players type, paste or are sent. None of them is a reason to refuse a slot.
const HOSTILE_NAMES = [
    ['very long', 'Corvane '.repeat(40)],
    ['100,000 letters', 'W'.repeat(100_000)],
    ['control characters', 'Cor\u0001van\u0007e\t\u001b[31m\r\n'],
    ['a NUL', 'Cor\u0000vane'],
    ['right-to-left', 'قلعة الغراب'],
    ['Hebrew', 'מבצר העורב'],
    ['bidirectional override', '\u202Eenavroc\u202C town'],
    ['combining marks', 'Z\u0335\u0321\u031Bo\u0334\u0327m\u0338\u0322b' + 'e' + '\u0301'.repeat(300)],
    ['emoji', '🏰 Corvane 🧟‍♂️👨‍👩‍👧🏳️‍🌈'],
    ['CJK', '鴉の砦 까마귀 요새'],
    ['blanks', '     '],
    ['empty', ''],
    ['zero-width', '\u200B\u200D\uFEFF'],
    ['quotes and markup', '"\'<b>{value1}</b>\\%s%n'],
];

function NameCases() {
    const cases = HOSTILE_NAMES.map(([name, text]) => SlotCase('hostile name', name, (base) => body.Set(base, '/worldName', text), 'keep'));
    // Not a name anyone can type: half a character. The game may read it or refuse it, but must not mangle it.
    cases.push(SlotCase('hostile name', 'half a surrogate pair', (base) => body.Set(base, '/worldName', 'Cor\uD800vane'), 'either'));
    return cases;
}

module.exports = { PropertyCases, ListCases, NameCases, SlotCase };
