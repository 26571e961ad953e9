// The sweep's table: for each kind of case, how many were tried, handled and failed, and then every failure.
'use strict';

function PrintTable(results, { failuresShown = Infinity } = {}) {
    const kinds = new Map();
    for (const result of results) {
        const row = kinds.get(result.kind) ?? { tried: 0, handled: 0, failed: 0 };
        row.tried += 1;
        row[result.verdict ? 'failed' : 'handled'] += 1;
        kinds.set(result.kind, row);
    }
    const total = { tried: 0, handled: 0, failed: 0 };
    const lines = [['kind of case', 'tried', 'handled', 'failed']];
    for (const [kind, row] of kinds) {
        lines.push([kind, row.tried, row.handled, row.failed]);
        for (const key of Object.keys(total)) total[key] += row[key];
    }
    lines.push(['all', total.tried, total.handled, total.failed]);
    const width = Math.max(...lines.map((line) => line[0].length));
    const Row = (line) => `| ${String(line[0]).padEnd(width)} | ${line.slice(1).map((cell) => String(cell).padStart(7)).join(' | ')} |`;
    console.log(Row(lines[0]));
    console.log(`|${'-'.repeat(width + 2)}|${Array(3).fill('-'.repeat(8) + ':').join('|')}|`);
    lines.slice(1).forEach((line) => console.log(Row(line)));

    const failures = results.filter((result) => result.verdict);
    if (failures.length === 0) return;
    console.log(`\nNot handled (${failures.length}):`);
    for (const failure of failures.slice(0, failuresShown)) console.log(`- ${failure.kind}: ${failure.name}: ${failure.verdict}`);
    if (failures.length > failuresShown) console.log(`- and ${failures.length - failuresShown} more; --failures N shows more`);
}

module.exports = { PrintTable };
