// The tables that the sweep prints, and the targets by which it judges.
'use strict';

const buildings = require('../../assets/data/buildings.json');
const { skills } = require('../../assets/data/skills.json');
const { sum } = require('./chronicle');

const LOW_WALL_HEALTH = 500;
const LAST_IDLE_DAY = 15;
const LARGEST_HORDE = 1000;
const WINTER = { first: 37, last: 48 };
/** A winter is lean if the stores fall below this many days of food. */
const LEAN_FOOD_DAYS = 1;
/** A fire can leave people without a bed, and the rules log that as an error. */
const NO_BED = /does not have sleep location/;

const lowest = (days, figure) => Math.min(...days.map(day => day[figure]));
const winterOf = game => game.days.filter(({ day }) => day >= WINTER.first && day <= WINTER.last);
const buyingDays = ({ days }) => days.filter((day, i) => day.purchases > (days[i - 1]?.purchases ?? 0));
const range = numbers => `${Math.min(...numbers)} to ${Math.max(...numbers)}`;

function printDiary(game) {
    console.log(`Seed ${game.seed}`);
    for (const { roles, ...day } of game.days) {
        const figures = Object.entries({ ...day, foodDays: day.foodDays.toFixed(1) });
        console.log([...figures, ...Object.entries(roles).sort()].map(entry => entry.join(' ')).join(', '));
    }
}

function printGames(games) {
    console.table(Object.fromEntries(games.map(game => [`seed ${game.seed}`, {
        day: game.today.day,
        end: game.hasStarved ? 'starved' : game.isOver ? 'breached' : 'standing',
        people: game.today.population,
        base: game.today.baseLevel,
        skills: game.today.skills,
        'weakest wall': lowest(game.days, 'weakestWall'),
        'on day': game.days.find(day => day.weakestWall === lowest(game.days, 'weakestWall')).day,
        'winter food': winterOf(game).length > 0 ? Number(lowest(winterOf(game), 'foodDays').toFixed(2)) : '-',
        'hungry hours': sum(game.days.map(day => day.hungryHours)),
        deaths: game.today.deaths,
        'buying days': buyingDays(game).length,
    }])));
}

/** Prints each target as met or missed, and says whether all are met. */
function judge(targets) {
    for (const [isMet, finding] of targets)
        console.log(`${isMet ? 'met   ' : 'MISSED'}  ${finding}`);
    return targets.every(([isMet]) => isMet);
}

function soundness(games) {
    const complaints = games.flatMap(game => [...game.complaints].map(([line, times]) => `${line} (${times} times)`));
    const errors = complaints.filter(line => !line.startsWith('[warning]') && !NO_BED.test(line));
    const stuck = games.flatMap(game => [...game.stuck]);
    [...complaints, ...stuck].forEach(line => console.log(line));
    return [
        [errors.length === 0, `${errors.length} kinds of error logged`],
        [stuck.length === 0, `${stuck.length} stuck`],
    ];
}

function judgeSweep(idleGames, games) {
    const share = (test, least, what) => {
        const count = games.filter(test).length;
        return [count >= games.length * least, `${count} of ${games.length} ${what}`];
    };
    const idleEnds = idleGames.map(game => game.today.day);
    return judge([
        [idleEnds.every(day => day > 1 && day <= LAST_IDLE_DAY), `left alone, lost on day ${range(idleEnds)}`],
        share(game => !game.isOver, 0.8, 'played games stand at the end'),
        share(game => lowest(game.days, 'weakestWall') <= LOW_WALL_HEALTH, 0.5, 'had a wall below its low-health mark'),
        share(game => lowest(winterOf(game), 'foodDays') < LEAN_FOOD_DAYS, 0.5, 'had a lean winter'),
        share(game => buyingDays(game).length > game.days.length / 2, 1, 'bought something on most days'),
        ...soundness([...idleGames, ...games]),
    ]);
}

function judgeYear(game) {
    const short = Object.keys(buildings).filter(kind => game.levels[kind] !== buildings[kind].levels.length - 1);
    const earned = Object.keys(game.achievements).filter(id => game.achievements[id] >= 1);
    console.log(`${game.reloads} reloads; continued on days: ${game.continues.join(', ') || 'none'}`);
    console.log(`last purchase on day ${buyingDays(game).at(-1).day}`);
    console.log(`${earned.length} achievements: ${earned.join(', ')}`);
    return judge([
        [!game.hasStarved, `played until day ${game.today.day}`],
        [game.today.horde <= LARGEST_HORDE, `a last horde of ${game.today.horde}`],
        [short.length === 0, `kinds of building that never reached their top level: ${short.join(', ') || 'none'}`],
        [game.today.skills === skills.length, `${game.today.skills} of ${skills.length} skills attained`],
        ...soundness([game]),
    ]);
}

module.exports = { printDiary, printGames, judgeSweep, judgeYear, LOW_WALL_HEALTH };
