// Line plots by day as SVG: one panel for each figure, and in it one line for each game.
'use strict';

const fs = require('node:fs');
const { LOW_WALL_HEALTH } = require('./report');

const WIDTH = 760;
const PANEL = { left: 56, right: 16, top: 32, bottom: 30, height: 210 };
const COLOURS = {
    paper: '#FBF6EA', ink: '#3A3028', grid: '#DDD3BF', winter: '#E1EAF2', line: '#2F6B5E', mark: '#C2412D',
};
const YEAR = { days: 50, winterFrom: 36.5, winterTo: 48.7 };

const POPULATION = [{ figure: 'population', title: 'Population' }];
const STOCKS = [
    { figure: 'foodDays', title: 'Days of food in store, at the lowest hour' },
    { figure: 'wood', title: 'Wood' },
    { figure: 'stone', title: 'Stone' },
    { figure: 'scrap', title: 'Scrap' },
];
const WALLS = [
    { figure: 'weakestWall', title: 'Health of the weakest wall, at the lowest hour', mark: LOW_WALL_HEALTH },
    { figure: 'horde', title: 'Size of the latest horde' },
];

/** Round numbers from 0 up to the first that is at least `most`. */
function ticks(most) {
    const magnitude = 10 ** Math.floor(Math.log10(Math.max(most, 1) / 5));
    const step = [1, 2, 5, 10].map(factor => factor * magnitude).find(candidate => most / candidate <= 8);
    return Array.from({ length: Math.ceil(Math.max(most, 1) / step) + 1 }, (_, i) => Number((i * step).toFixed(1)));
}

function winters(lastDay, x, top, bottom) {
    const bands = [];
    for (let start = 0; start + YEAR.winterFrom < lastDay; start += YEAR.days) {
        const [from, to] = [x(start + YEAR.winterFrom), x(Math.min(start + YEAR.winterTo, lastDay))];
        bands.push(`<path d="M${from} ${top}H${to}V${bottom}H${from}z" fill="${COLOURS.winter}"/>`);
    }
    return bands;
}

function panel(games, { figure, title, mark }, index) {
    const days = games.flatMap(game => game.days);
    const lastDay = Math.max(...days.map(({ day }) => day));
    const values = ticks(Math.max(...days.map(day => day[figure])));
    const top = index * PANEL.height + PANEL.top;
    const bottom = (index + 1) * PANEL.height - PANEL.bottom;
    const x = day => Math.round(PANEL.left + (day / lastDay) * (WIDTH - PANEL.left - PANEL.right));
    const y = value => Math.round(bottom - (value / values.at(-1)) * (bottom - top));
    const rule = (value, colour) => `<path d="M${x(0)} ${y(value)}H${x(lastDay)}" stroke="${colour}"/>`;
    const label = (text, left, base, anchor) => `<text x="${left}" y="${base}" text-anchor="${anchor}">${text}</text>`;
    const line = game => `<polyline points="${game.days.map(day => `${x(day.day)},${y(day[figure])}`).join(' ')}"/>`;
    return [
        `<text x="${x(0)}" y="${top - 12}" font-weight="bold">${title}</text>`,
        ...winters(lastDay, x, top, bottom),
        ...values.map(value => rule(value, COLOURS.grid) + label(value, x(0) - 6, y(value) + 4, 'end')),
        ...ticks(lastDay).slice(0, -1).map(day => label(day || 'day', x(day), bottom + 16, 'middle')),
        ...(mark ? [rule(mark, COLOURS.mark)] : []),
        `<g fill="none" stroke="${COLOURS.line}" stroke-width="1.4" stroke-opacity="${games.length > 1 ? 0.55 : 1}">`,
        ...games.map(line),
        '</g>',
    ];
}

function writePlot(file, games, panels) {
    const size = `width="${WIDTH}" height="${panels.length * PANEL.height}"`;
    const type = `font-family="sans-serif" font-size="12" fill="${COLOURS.ink}"`;
    fs.writeFileSync(file, [
        `<svg xmlns="http://www.w3.org/2000/svg" ${size} ${type}>`,
        `<rect ${size} fill="${COLOURS.paper}"/>`,
        ...panels.flatMap((each, index) => panel(games, each, index)),
        '</svg>\n',
    ].join('\n'));
}

function writeSweepPlots(games, folder) {
    fs.mkdirSync(folder, { recursive: true });
    for (const [name, panels] of Object.entries({ population: POPULATION, stocks: STOCKS, walls: WALLS }))
        writePlot(`${folder}/${name}.svg`, games, panels);
}

function writeYearPlots(games, folder) {
    fs.mkdirSync(folder, { recursive: true });
    writePlot(`${folder}/year.svg`, games, [...POPULATION, STOCKS[0], ...WALLS]);
}

module.exports = { writeSweepPlots, writeYearPlots };
