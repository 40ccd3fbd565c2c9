// Times one convert() and one find() call of the WebAssembly module under node:
// each figure is the median over many samples of the mean of a run of calls.
//
//   node bench/web_core.mjs [MODULE_DIR]      (default build/wasm)

import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const dir = path.resolve(root, process.argv[2] ?? 'build/wasm');
const { default: createTelvaro } = await import(pathToFileURL(path.join(dir, 'telvaro.mjs')));

const start = process.hrtime.bigint();
const t = await createTelvaro();
const ready = Number(process.hrtime.bigint() - start) / 1e6;
const first = process.hrtime.bigint();
t.find('평');
const firstFind = Number(process.hrtime.bigint() - first) / 1e6;

// Microseconds per call: median, and the 10th and 90th percentiles, of `samples`
// runs of `calls` calls each, after a warm-up run.
function time(call, calls, samples = 201) {
    for (let i = 0; i < calls; ++i)
        call(i);
    const perCall = [];
    for (let s = 0; s < samples; ++s) {
        const begin = process.hrtime.bigint();
        for (let i = 0; i < calls; ++i)
            call(i);
        perCall.push(Number(process.hrtime.bigint() - begin) / 1e3 / calls);
    }
    perCall.sort((a, b) => a - b);
    const at = (q) => perCall[Math.floor(q * (perCall.length - 1))];
    return { median: at(0.5), p10: at(0.1), p90: at(0.9) };
}

const area = t.units(2).map((u) => u.label);
const pyeong = area.indexOf('평');
const squareMetre = area.indexOf('m²');
const values = ['3', '1.609344', '-273.15', '1e-4940', '123456789.123456789', '0.00009999'];
const rows = [
    ['convert: 3 평 to m²', () => t.convert(2, pyeong, squareMetre, '3')],
    ['convert: mixed values, length', (i) => t.convert(1, i % 20, (i * 7) % 20, values[i % values.length])],
    ['convert: temperature', (i) => t.convert(15, i % 4, (i + 1) % 4, values[i % values.length])],
    ['convert: vacuum', (i) => t.convert(44, i % 17, (i * 5) % 17, values[i % values.length])],
    ['convert: invalid value (throws)', () => { try { t.convert(1, 0, 1, 'abc'); } catch { /* expected */ } }],
];
const queries = ['ㄷㅂ', '평', 'pyeong', 'psi to kPa', 'sq ft', 'kilometr', 'celsius',
                 'psi를 kPa로', '25평 m2', '간장 3큰술', '스물다섯 평', 'akdlf', '36.5도'];

console.log(`node ${process.version}; module ready in ${ready.toFixed(1)} ms, ` +
            `first find (builds the index) ${firstFind.toFixed(1)} ms`);
console.log('| call | median µs | p10 µs | p90 µs |');
console.log('|---|---:|---:|---:|');
const show = (name, r) =>
    console.log(`| ${name} | ${r.median.toFixed(2)} | ${r.p10.toFixed(2)} | ${r.p90.toFixed(2)} |`);
for (const [name, call] of rows)
    show(name, time(call, 2000));
for (const q of queries)
    show(`find: ${q}`, time(() => t.find(q), 20));
show('find: 평, limit 10', time(() => t.find('평', 10), 20));
