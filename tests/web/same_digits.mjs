// The WebAssembly module against the native telvaro-cli, byte for byte: the
// worked examples, the failure texts, measures, every measure's units, finder
// queries (and the value a query carries), tables, and a large batch of random values drawn anew each run through
// linear, temperature and vacuum conversions.
//
//   node --test tests/web/same_digits.mjs
//
// TELVARO_BIN_DIR: the native build's bin folder (default build/test/bin), with
// telvaro-cli and print_worked_examples. TELVARO_WASM_DIR: the module's folder
// (default build/wasm). TELVARO_SEED: repeat the random batch of a run (its seed
// is printed). TELVARO_RANDOM_VALUES: values per conversion (default 1500).

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { randomInt } from 'node:crypto';
import { fileURLToPath, pathToFileURL } from 'node:url';
import path from 'node:path';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const binDir = path.resolve(root, process.env.TELVARO_BIN_DIR ?? 'build/test/bin');
const wasmDir = path.resolve(root, process.env.TELVARO_WASM_DIR ?? 'build/wasm');
const cliPath = path.join(binDir, 'telvaro-cli');

const { default: createTelvaro } = await import(pathToFileURL(path.join(wasmDir, 'telvaro.mjs')));
const t = await createTelvaro();

// ---- the native side ----

function cli(args, input) {
    const r = spawnSync(cliPath, args, {
        input: input ?? '',
        env: { ...process.env, LC_ALL: 'C' },
        maxBuffer: 1 << 30,
    });
    if (r.error)
        throw r.error;
    return { status: r.status, stdout: r.stdout, stderr: r.stderr };
}

const PREFIX = 'telvaro-cli: ';

// The CLI's report lines, without their prefix.
function reportLines(stderr) {
    const text = stderr.toString('utf8');
    if (text === '')
        return [];
    assert.ok(text.endsWith('\n'), 'a report line ends the error output');
    return text.slice(0, -1).split('\n').map((line) => {
        assert.ok(line.startsWith(PREFIX), `report line ${JSON.stringify(line)}`);
        return line.slice(PREFIX.length);
    });
}

// The module's answer, or its error message, as a line of bytes.
function moduleLine(call) {
    try {
        const r = call();
        return { ok: true, text: `${r.general}\t${r.scientific}` };
    } catch (e) {
        return { ok: false, text: e.message, error: e };
    }
}

// A code or row that names nothing: the module's LookupError and the CLI's usage
// error name the same fault, the same name and the same measure; the module words
// it in Korean, with the name in it.
function sameFault(m, nativeStderr, what) {
    const line = nativeStderr.toString('utf8');
    const measure = /^telvaro-cli: unknown measure '(.*)'; /.exec(line);
    const unit = /^telvaro-cli: unknown unit '(.*)' for measure (\d+) /.exec(line);
    assert.ok(measure || unit, `${what}: the CLI reports ${JSON.stringify(line)}`);
    const expected = measure ? { code: 'unknown-measure', unknown: measure[1], measure: 0 }
                             : { code: 'unknown-unit', unknown: unit[1], measure: Number(unit[2]) };
    const e = m.error;
    assert.equal(e?.name, 'LookupError', `${what}: ${m.text}`);
    assert.deepEqual({ code: e.code, unknown: e.unknown, measure: e.measure }, expected, what);
    assert.ok(e.message.includes(`'${expected.unknown}'`) && /[가-힣]/.test(e.message),
              `${what}: ${e.message}`);
}

function sameBytes(actual, expected, what) {
    const a = Buffer.from(actual, 'utf8');
    const e = Buffer.isBuffer(expected) ? expected : Buffer.from(expected, 'utf8');
    if (!a.equals(e))
        assert.fail(`${what}:\n  module ${JSON.stringify(actual)}\n  native ${JSON.stringify(e.toString('utf8'))}`);
}

// Converts values through the CLI in one run (values on standard input) and
// compares each line, or each error report, with the module's. Returns the
// number of values compared and of those that failed in both.
function compareBatch(code, from, to, values) {
    const native = cli(['convert', String(code), String(from), String(to)], values.join('\n') + '\n');
    const lines = native.stdout.toString('utf8').split('\n');
    assert.equal(lines.pop(), '', 'the output ends with a line end');
    assert.equal(lines.length, values.length, 'one output line per value');
    const reports = reportLines(native.stderr);
    let report = 0;
    values.forEach((value, i) => {
        const m = moduleLine(() => t.convert(code, from, to, value));
        const what = `convert ${code} ${from} ${to} ${JSON.stringify(value)}`;
        if (m.ok) {
            sameBytes(m.text === '\t' ? '' : m.text, lines[i], what);
        } else {
            assert.equal(lines[i], '', `${what}: the CLI converted what the module refused`);
            assert.ok(report < reports.length, `${what}: the CLI reported no error`);
            sameBytes(m.text, reports[report++], what);
        }
    });
    assert.equal(report, reports.length, `convert ${code} ${from} ${to}: reports left over`);
    assert.equal(native.status, reports.length > 0 ? 1 : 0, 'the exit status');
    return { values: values.length, failed: reports.length };
}

const measures = t.measures();
const pastLastCode = measures.length + 1; // the first code that names no measure
const labels = new Map(measures.map((m) => [m.code, t.units(m.code).map((u) => u.label)]));
const rowOf = (code, label) => {
    const row = labels.get(code).indexOf(label);
    assert.ok(row >= 0, `measure ${code} has the unit ${label}`);
    return row;
};

// ---- the cases ----

test('the worked examples give the documented displays in both', () => {
    const printed = spawnSync(path.join(binDir, 'print_worked_examples'), { encoding: 'utf8' });
    assert.equal(printed.status, 0, printed.stderr);
    const examples = printed.stdout.trimEnd().split('\n').map((line) => line.split('\t'));
    assert.ok(examples.length >= 40, `${examples.length} worked examples`);
    for (const [code, input, from, to, general, scientific] of examples) {
        const c = Number(code);
        const f = rowOf(c, from);
        const r = rowOf(c, to);
        assert.deepEqual(t.convert(c, f, r, input), { general, scientific }, `${code} ${input} ${from} ${to}`);
        assert.equal(compareBatch(c, f, r, [input]).failed, 0);
    }
    console.log(`worked examples: ${examples.length}`);
});

test('measures and every measure\'s units are the CLI\'s lines', () => {
    assert.equal(measures.length, cli(['measures']).stdout.toString().split('\n').length - 1);
    assert.deepEqual(measures.map((m) => m.code), measures.map((m, i) => i + 1));
    const measureLines = measures
        .map((m) => `${m.code}\t${m.caption}\t${m.listName}\t${m.group}\t${m.kind}\t${m.rows}\n`).join('');
    sameBytes(measureLines, cli(['measures']).stdout, 'measures');
    for (const m of measures) {
        const units = t.units(m.code);
        assert.equal(units.length, m.rows);
        const lines = units.map((u) => `${u.row}\t${u.label}\t${u.factor}\n`).join('');
        sameBytes(lines, cli(['units', String(m.code)]).stdout, `units ${m.code}`);
    }
});

// Values that fail, and values at the edges of reading and of the range.
const failingValues = [
    'abc', '1e5000', '-1e5000', '1e99999999999999999999', '1..2', '--1', '+-1', '1e+', '0x10', 'inf',
    'nan', '-', '+', ' ', '   ', 'e5', '1,5', '1 2', '1e5.5', '１', '평', '\u00a01', '1\u00a0', "'", '"',
    '\\', '<b>1</b>', 'x'.repeat(5000), '9'.repeat(5000) + 'x', '1e-99999', '\t1', '1\r2',
];
const overflowCases = [
    // [code, from label or row, to, value]: results beyond the extended range
    [1, 'm(meter)', 'nm', '1e4931'],
    [1, '광년', 'nm', '-1e4910'],
    [15, 0, 1, '1.1e4932'],
    [15, 1, 2, '-1.18e4932'],
    [44, 0, 8, '1e4932'],
    [44, 8, 0, '-1.1e4932'],
];

test('every failure text is the CLI\'s', () => {
    let count = 0;
    for (const code of [1, 15, 44])
        count += compareBatch(code, 0, 1, failingValues).values;
    for (const [code, from, to, value] of overflowCases) {
        const f = typeof from === 'number' ? from : rowOf(code, from);
        const r = typeof to === 'number' ? to : rowOf(code, to);
        assert.equal(compareBatch(code, f, r, [value, '1', value]).failed, 2, `${code} ${value}`);
        count += 3;
    }
    // An empty value: two empty displays, as the CLI's empty line.
    assert.deepEqual(t.convert(1, 0, 1, ''), { general: '', scientific: '' });
    count += compareBatch(2, 0, 1, ['', '1', '']).values;

    // Codes and rows that name nothing: the fault of the CLI's usage error.
    const bad = [
        [0, 0, 1], [pastLastCode, 0, 1], [-1, 0, 1], [99999, 0, 1], [1.5, 0, 1], [NaN, 0, 1],
        [1, -1, 0], [1, 0, 1000], [1, labels.get(1).length, 0], [15, 4, 0], [44, 0, 17], [1, 0.5, 1],
        [2, 0, Infinity],
    ];
    for (const [code, from, to] of bad) {
        const m = moduleLine(() => t.convert(code, from, to, '1'));
        assert.equal(m.ok, false, `convert ${code} ${from} ${to}`);
        const native = cli(['convert', String(code), String(from), String(to), '1']);
        assert.equal(native.status, 2);
        sameFault(m, native.stderr, `convert ${code} ${from} ${to}`);
        const u = moduleLine(() => t.units(code));
        if (!u.ok)
            sameFault(u, cli(['units', String(code)]).stderr, `units ${code}`);
        const table = moduleLine(() => t.table(code, from, '1'));
        const nativeTable = cli(['table', String(code), String(from), '1']);
        assert.equal(table.ok, nativeTable.status !== 2, `table ${code} ${from}`);
        if (!table.ok)
            sameFault(table, nativeTable.stderr, `table ${code} ${from}`);
        ++count;
    }
    console.log(`failure cases: ${count}`);
});

function findLines(matches) {
    return matches.map((m) => {
        const head = `${m.code}\t${m.caption}\t${m.row < 0 ? '' : m.row}\t${m.label}`;
        return (m.row2 < 0 ? head : `${head}\t${m.row2}\t${m.label2}`) + '\n';
    }).join('');
}

const queries = [
    'ㄷㅂ', '평', 'pyeong', 'ㅍ', '펴', 'psi to kPa', '평 m2', '평→m²', 'km > mile', 'km -> mile', 'sq ft',
    'kWh', 'celsius', 'fahrenheit to celsius', '길이', 'giri', 'gili', '㎡', 'm^2', 'm²', 'metre', 'kilometer',
    'kilometr', 'mmHg.V', '섭씨', '돈', '근', 'lb', 'oz', 'btu', 'cal', 'rad', 'gal', 'GAL(us)', 'ＫＭ',
    'xyzzy', '', ' ', '<script>alert(1)</script>', '"\'\\', 'ㄱ', 'a', '1', 'm', '압력', 'ㅇㄹ', 'dlfkf',
];

test('find gives the CLI\'s matches', () => {
    for (const query of queries) {
        const matches = t.find(query);
        const lines = findLines(matches);
        const native = cli(['find', query]);
        sameBytes(lines, native.stdout, `find ${JSON.stringify(query)}`);
        assert.equal(native.status === 0, matches.length > 0, `find ${JSON.stringify(query)}: status`);
        assert.deepEqual(t.find(query, 3), matches.slice(0, 3), `find ${JSON.stringify(query)} 3`);
    }
});

// Queries that carry a value, the value written here from what the user typed (the
// CLI's find lists the matches and ignores the value, so the value is checked
// against this table, and its conversion against the CLI's).
const valueQueries = [
    ['25평', '25'], ['25 평', '25'], ['300psi', '300'], ['451℉', '451'], ['12.5 kg', '12.5'],
    ['5평 m2', '5'], ['20평은 몇 m2', '20'], ['3돈 g', '3'], ['1,000 kg', '1000'], ['-40 섭씨 화씨', '-40'],
    ['두 근', '2'], ['세 홉', '3'], ['다섯 냥', '5'], ['1e3 m km', '1e3'],
    ['평 m2', ''], ['m2', ''], ['열 전도율', ''], ['', ''], ['xyzzy', ''],
];

test('findWithValue gives find\'s matches and the value typed before the names', () => {
    for (const [query, value] of valueQueries) {
        const found = t.findWithValue(query);
        assert.deepEqual(Object.keys(found).sort(), ['matches', 'value'], query);
        assert.equal(found.value, value, `the value of ${JSON.stringify(query)}`);
        assert.deepEqual(found.matches, t.find(query), `findWithValue ${JSON.stringify(query)}`);
        sameBytes(findLines(found.matches), cli(['find', query]).stdout, `find ${JSON.stringify(query)}`);
        assert.deepEqual(t.findWithValue(query, 2).matches, found.matches.slice(0, 2), `${query} 2`);
        assert.equal(t.findWithValue(query, 2).value, value, `${query} 2`);
        // The value converted from the first match's units, as the page does.
        const first = found.matches[0];
        if (value !== '' && first.row >= 0) {
            const to = first.row2 >= 0 ? first.row2 : 0;
            const mine = moduleLine(() => t.convert(first.code, first.row, to, value));
            const native = cli(['convert', String(first.code), String(first.row), String(to), value]);
            sameBytes(mine.text + '\n', native.stdout, `${query}: convert`);
        }
    }
    assert.throws(() => t.findWithValue('25평', -1), RangeError);
    assert.throws(() => t.findWithValue(25), TypeError);
});

// readValue: the value field's text read as the finder reads a value before a name
// (the CLI prints no such value), the same the finder carries for that text before a
// unit, and converted as the CLI converts what it gives.
test('readValue reads the value field as the finder reads a value', () => {
    for (const [text, value] of [
        ['1,000', '1000'],
        ['-1,234.5', '-1234.5'],
        ['12,345,678.25', '12345678.25'],
        ['1.5', '1.5'],
        ['1e3', '1e3'],
        [' 12 ', '12'],
        ['1,00', ''],
        ['1,000 kg', ''],
        ['abc', ''],
        ['두', ''],
        ['', ''],
    ]) {
        assert.equal(t.readValue(text), value, JSON.stringify(text));
        if (value !== '') {
            assert.equal(t.findWithValue(`${text}m`).value, value, `${JSON.stringify(text)} before a unit`);
            const mine = moduleLine(() => t.convert(1, 0, 1, value));
            sameBytes(mine.text + '\n', cli(['convert', '1', '0', '1', value]).stdout, `${text}: convert`);
        }
    }
    assert.throws(() => t.readValue(1000), TypeError);
});

// The usual partner of a unit brought by the finder, from the catalogue's partner
// table (the CLI has no command for it): the pairs a user expects, a row of the
// measure other than the source for every unit, and the CLI's messages for codes
// and rows that name nothing.
test('partner gives the target the finder sets for a unit of another measure', () => {
    const expected = [
        [2, '평', 'm²'], [2, 'm²', '평'], [7, '돈', 'gram'], [15, '화씨[℉]', '섭씨[℃]'],
        [12, 'psi', 'kPa'], [1, 'mile', 'km'], [1, 'km', 'mile'], [7, '근', 'gram'],
    ];
    for (const [code, from, to] of expected)
        assert.equal(t.partner(code, rowOf(code, from)), rowOf(code, to), `${code} ${from}`);
    for (const m of measures) {
        for (let row = 0; row < m.rows; ++row) {
            const partner = t.partner(m.code, row);
            assert.ok(Number.isInteger(partner) && partner >= 0 && partner < m.rows, `${m.code} ${row}`);
            assert.notEqual(partner, row, `${m.code} ${row}: a partner other than the source`);
        }
    }
    for (const [code, row] of [[0, 0], [pastLastCode, 0], [1.5, 0], [1, -1], [1, labels.get(1).length], [2, 0.5]]) {
        const m = moduleLine(() => t.partner(code, row));
        assert.equal(m.ok, false, `partner ${code} ${row}`);
        const native = cli(['convert', String(code), String(row), '0', '1']);
        sameFault(m, native.stderr, `partner ${code} ${row}`);
    }
});

// The pair each measure opens on in the page, from the catalogue's table of
// everyday pairs (the CLI has none either): the pairs users expect, two different
// rows of every measure, and the fault of a code that names nothing.
test('everydayPair gives the rows a measure opens on', () => {
    const expected = [
        [1, 'm(meter)', 'ft(feet)'], [2, '평', 'm²'], [15, '섭씨[℃]', '화씨[℉]'], [12, 'psi', 'kPa'],
    ];
    for (const [code, from, to] of expected)
        assert.deepEqual(t.everydayPair(code), { from: rowOf(code, from), to: rowOf(code, to) }, `${code}`);
    for (const m of measures) {
        const { from, to } = t.everydayPair(m.code);
        assert.ok(Number.isInteger(from) && from >= 0 && from < m.rows, `${m.code} from`);
        assert.ok(Number.isInteger(to) && to >= 0 && to < m.rows, `${m.code} to`);
        assert.notEqual(from, to, `${m.code}`);
    }
    for (const code of [0, pastLastCode, 1.5]) {
        const m = moduleLine(() => t.everydayPair(code));
        assert.equal(m.ok, false, `everydayPair ${code}`);
        const native = cli(['convert', String(code), '0', '0', '1']);
        sameFault(m, native.stderr, `everydayPair ${code}`);
    }
});

test('table gives the CLI\'s lines', () => {
    const cases = [
        [2, 0, '3'], [15, 0, '100'], [15, 3, '-1e4932'], [44, 5, '12.5'], [1, 0, '1e4931'],
        [1, 3, '-0.000000123456789'], [54, 0, '7'], [12, 16, '1e-4940'],
    ];
    for (const [code, from, value] of cases) {
        const native = cli(['table', String(code), String(from), value]);
        const rows = t.table(code, from, value);
        assert.equal(rows.length, labels.get(code).length);
        const lines = rows.map((r) => `${r.row}\t${r.label}\t${r.general}\t${r.scientific}\n`).join('');
        sameBytes(lines, native.stdout, `table ${code} ${from} ${value}`);
        assert.deepEqual(rows.filter((r) => r.error !== '').map((r) => r.error), reportLines(native.stderr));
    }
    assert.deepEqual(t.table(2, 0, ''), []);
    const native = cli(['table', '2', '0', 'abc']);
    assert.throws(() => t.table(2, 0, 'abc'), { message: reportLines(native.stderr)[0] });
});

// ---- random values ----

const seed = process.env.TELVARO_SEED !== undefined ? Number(process.env.TELVARO_SEED)
                                                    : randomInt(2 ** 31);
const perConversion = Number(process.env.TELVARO_RANDOM_VALUES ?? 1500);

// A small seeded generator (mulberry32), so that a failing run can be repeated.
function generator(s) {
    let a = s >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let x = a;
        x = Math.imul(x ^ (x >>> 15), x | 1);
        x ^= x + Math.imul(x ^ (x >>> 7), x | 61);
        return ((x ^ (x >>> 14)) >>> 0) / 4294967296;
    };
}

// Values as a user or a script might type them, biased to the edges: the
// subnormals and the overflow threshold of the extended range, long digit
// strings, signs, exponents, blanks, and a few that are not numbers at all.
function valueMaker(random) {
    const int = (n) => Math.floor(random() * n);
    const pick = (list) => list[int(list.length)];
    const digits = (n) => {
        let s = '';
        for (let i = 0; i < n; ++i)
            s += String(int(10));
        return s;
    };
    const edges = [
        '1.18973149535723176502e4932', '1.18973149535723176508e4932', '1.1897314953572317650e+4932',
        '3.64519953188247460253e-4951', '1.82259976594123730126e-4951', '1.82259976594123730127e-4951',
        '3.36210314311209350626e-4932', '3.3621031431120935062e-4932', '4.9406564584124654e-324',
        '1.7976931348623157e308', '2.2250738585072014e-308', '0.1', '0.5', '1', '9999999.5', '0.00009999995',
        '0', '-0', '.', '1e', '5e-4951', '6e-4951',
    ];
    return () => {
        const kind = random();
        if (kind < 0.06)
            return pick(edges);
        if (kind < 0.08)
            return pick(['abc', '1e', '1x', '--5', '1e+-3', '.e1', '1.2.3', ' - 1', '+.', 'E9']);
        let mantissa;
        const shape = random();
        if (shape < 0.3)
            mantissa = digits(1 + int(4));
        else if (shape < 0.7)
            mantissa = digits(1 + int(20));
        else if (shape < 0.9)
            mantissa = digits(20 + int(80));
        else
            mantissa = digits(100 + int(400));
        if (random() < 0.7) {
            const at = int(mantissa.length + 1);
            mantissa = mantissa.slice(0, at) + '.' + mantissa.slice(at);
        }
        let exponent = '';
        const e = random();
        if (e < 0.25)
            exponent = String(int(20) - 10);
        else if (e < 0.45)
            exponent = String(4900 + int(60));
        else if (e < 0.7)
            exponent = String(-(4900 + int(80)));
        else if (e < 0.8)
            exponent = String(int(9999) - 5000);
        if (exponent !== '') {
            let sign = exponent.startsWith('-') ? '-' : random() < 0.3 ? '+' : '';
            exponent = pick(['e', 'E']) + sign + exponent.replace('-', '');
        }
        const sign = pick(['', '', '-', '+']);
        const blanks = () => (random() < 0.05 ? ' '.repeat(1 + int(3)) : '');
        return blanks() + sign + mantissa + exponent + blanks();
    };
}

test(`random values, seed ${seed}`, () => {
    console.log(`random values: seed ${seed} (TELVARO_SEED=${seed} repeats this run)`);
    const random = generator(seed);
    const makeValue = valueMaker(random);
    const int = (n) => Math.floor(random() * n);
    const pairs = [];
    const linear = measures.filter((m) => m.kind === 'linear');
    for (let i = 0; i < 60; ++i) {
        const m = linear[int(linear.length)];
        pairs.push([m.code, int(m.rows), int(m.rows)]);
    }
    for (let f = 0; f < 4; ++f)
        for (let r = 0; r < 4; ++r)
            pairs.push([15, f, r]);
    for (let i = 0; i < 60; ++i)
        pairs.push([44, int(17), int(17)]);
    let count = 0;
    let failed = 0;
    for (const [code, from, to] of pairs) {
        const values = Array.from({ length: perConversion }, makeValue);
        const r = compareBatch(code, from, to, values);
        count += r.values;
        failed += r.failed;
    }
    console.log(`random values: ${count} conversions over ${pairs.length} unit pairs, ` +
                `${failed} of them failing alike with a message`);
});

test('factor texts are the shortest that read back, as JavaScript finds them', () => {
    const random = generator(seed ^ 0x5bd1e995);
    const bits = new DataView(new ArrayBuffer(8));
    const shortest = (x) => {
        t._telvaro_web_shortest_text(x);
        const at = t._telvaro_web_output();
        return Buffer.from(t.HEAPU8.subarray(at, at + t._telvaro_web_output_size())).toString();
    };
    // The decimal digits and the exponent of the first one, of either notation.
    const parts = (text) => {
        const m = /^-?(\d*)\.?(\d*)(?:e([+-]\d+))?$/.exec(text);
        assert.ok(m, text);
        const all = m[1] + m[2];
        const lead = all.length - all.replace(/^0+/, '').length;
        const exponent = (m[3] ? Number(m[3]) : 0) + m[1].length - 1 - lead;
        return { digits: all.replace(/^0+/, '').replace(/0+$/, ''), exponent };
    };
    for (let i = 0; i < 20000; ++i) {
        bits.setUint32(0, Math.floor(random() * 2 ** 32));
        bits.setUint32(4, Math.floor(random() * 2 ** 32));
        let x = bits.getFloat64(0);
        if (i % 4 === 0)
            x = 2 ** (Math.floor(random() * 2098) - 1074); // the gap below is half the gap above
        if (!Number.isFinite(x) || x === 0)
            continue;
        const text = shortest(x);
        assert.equal(Number(text), x, text);
        const js = parts(String(x));
        if (/^-?\d+$/.test(text) && BigInt(text) === BigInt(x)) {
            // An integer's exact digits, where they are no longer than the
            // shortest digits in scientific notation.
            const exponent = Math.max(2, String(Math.abs(js.exponent)).length);
            const scientific = js.digits.length + (js.digits.length > 1 ? 1 : 0) + 2 + exponent;
            assert.ok(text.replace('-', '').length <= scientific, `${text} against ${String(x)}`);
            continue;
        }
        assert.deepEqual(parts(text), js, `${text} against ${String(x)}`);
    }
});
