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

    PrintReadBack(results);
    const failures = results.filter((result) => result.verdict);
    if (failures.length === 0) return;
    console.log(`\nNot handled (${failures.length}):`);
    for (const failure of failures.slice(0, failuresShown)) console.log(`- ${failure.kind}: ${failure.name}: ${failure.verdict}`);
    if (failures.length > failuresShown) console.log(`- and ${failures.length - failuresShown} more; --failures N shows more`);
}

/// What the game wrote itself: for each case, the bodies that it made and read back, those that it would have
/// refused, and the values that it had to bring within their bounds to write them.
function PrintReadBack(results) {
    const measured = results.filter((result) => result.measures);
    if (measured.length === 0) return;
    const lines = [['played', 'read back', 'refused', 'clamped', 'verdict']];
    const total = { bodies: 0, refused: 0, clamped: 0 };
    for (const { name, measures, verdict } of measured) {
        lines.push([name, measures.bodies, measures.refused, measures.clamped, verdict ? 'failed' : 'handled']);
        for (const key of Object.keys(total)) total[key] += measures[key];
    }
    lines.push(['all', total.bodies, total.refused, total.clamped, `${measured.filter((result) => !result.verdict).length} of ${measured.length}`]);
    const width = Math.max(...lines.map((line) => line[0].length));
    const Row = (line) => `| ${String(line[0]).padEnd(width)} | ${line.slice(1).map((cell) => String(cell).padStart(9)).join(' | ')} |`;
    console.log(`\n${Row(lines[0])}`);
    console.log(`|${'-'.repeat(width + 2)}|${Array(4).fill('-'.repeat(10) + ':').join('|')}|`);
    lines.slice(1).forEach((line) => console.log(Row(line)));
}

module.exports = { PrintTable };
