'use strict';

const MEALS_IN_A_MEAT = 2;
const MEALS_A_DAY = 13;
/** Everyone moves or works at least once between two mornings. */
const HOURS_UNTIL_STUCK = 30;

const sum = numbers => numbers.reduce((a, b) => a + b, 0);

function countBy(things, key) {
    const counts = {};
    for (const thing of things)
        counts[thing[key]] = (counts[thing[key]] ?? 0) + 1;
    return counts;
}

/** What happened in one game, from its save at every hour. A day has its closing figures, or its worst ones. */
class Chronicle {
    days = [];
    complaints = new Map();
    stuck = new Set();
    continues = [];
    reloads = 0;
    /** The highest level that each kind of building ever had. */
    levels = {};
    #hoursUnchanged = new Map();

    constructor(seed) {
        this.seed = seed;
    }

    get today() {
        return this.days.at(-1);
    }

    get isOver() {
        return this.save.gameControllerModel.IsGameOver;
    }

    get hasStarved() {
        return this.save.citizenManagerModel.DiedByStarvation;
    }

    note(save) {
        this.save = save;
        if (this.today?.day !== save.timeModel.day)
            this.days.push({ day: save.timeModel.day, weakestWall: Infinity, foodDays: Infinity, hungryHours: 0 });
        this.#notePeople(save.citizenManagerModel, save.inventoryManagerModel);
        this.#noteBuildings(save.buildingsManagerModel);
        this.#noteProgress(save);
        this.#noteWhoIsStuck(save);
    }

    #notePeople(people, stock) {
        const population = people.citizens.length + people.unassignedCitizens;
        const meals = stock.meatStock * MEALS_IN_A_MEAT + stock.wheatStock;
        const { woodStock: wood, stoneStock: stone, scrapStock: scrap } = stock;
        Object.assign(this.today, { population, wood, stone, scrap, roles: countBy(people.citizens, 'citizenType') });
        this.today.foodDays = Math.min(this.today.foodDays, meals / MEALS_A_DAY / Math.max(population, 1));
        this.today.hungryHours += people.citizenHealths.some(record => record.starvationHours > 0) ? 1 : 0;
    }

    #noteBuildings({ baseLevel, buildings, walls }) {
        const health = Math.max(Math.min(...walls.map(wall => wall.currentHealth)), 0);
        this.today.weakestWall = Math.min(this.today.weakestWall, health);
        Object.assign(this.today, { baseLevel, wallLevels: walls.map(wall => wall.level) });
        const standing = buildings.map(building => [building.buildingType, building.level]);
        for (const [kind, level] of [...standing, ['Base', baseLevel], ['Wall', Math.max(...this.today.wallLevels)]])
            this.levels[kind] = Math.max(this.levels[kind] ?? 0, level);
    }

    #noteProgress({ currentStatsModel: stats, skillSystemManagerModel, buildingsManagerModel, zombieManagerModel }) {
        const skills = skillSystemManagerModel.attainedSkillsUIDs.length;
        const heaps = buildingsManagerModel.rubbles.filter(heap => heap.clearingStarted).length;
        Object.assign(this.today, {
            skills,
            purchases: sum([stats.currentBuildingsConstructed, stats.currentBuildingsUpgraded, skills, heaps]),
            deaths: stats.currentDeaths,
            wallDamage: stats.currentWallDamage,
            horde: zombieManagerModel.currentHordeSpawner?.totalZombieNumber ?? 0,
        });
    }

    #noteWhoIsStuck({ citizenManagerModel, zombieManagerModel, outsiderGatherAreaModel }) {
        const zombies = zombieManagerModel.zombieGroups.flatMap(group => group.zombies);
        const everyone = [...citizenManagerModel.citizens, ...zombies, ...outsiderGatherAreaModel.outsiderModels];
        const records = everyone.map(someone => JSON.stringify(someone));
        this.#hoursUnchanged = new Map(records.map(record => [record, (this.#hoursUnchanged.get(record) ?? 0) + 1]));
        for (const [record, hours] of this.#hoursUnchanged)
            if (hours === HOURS_UNTIL_STUCK)
                this.stuck.add(`seed ${this.seed}, day ${this.today.day}: ${record}`);
    }
}

module.exports = { Chronicle, sum };
