// The WebAssembly module's size by part: the code and data each library brought,
// from a build that keeps function names and writes the link map.
//
//   TELVARO_WASM_NAMES=1 bash scripts/build-wasm.sh build/wasm-names/out
//   node bench/web_size.mjs build/wasm-names/out [build/wasm]
//
// The first folder holds telvaro.wasm with names and telvaro.map; the second, if
// given, the module as shipped, whose code section must be the same size (names
// do not change the code) and whose files give the totals, raw and gzip -9.
// Function sizes are those of the final, optimised module; a function the
// optimiser inlined counts in its caller. Data is counted by address, so bytes
// the optimiser dropped (runs of zeros) count nowhere.

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [namesDir, shippedDir] = process.argv.slice(2);
if (!namesDir) {
    console.error('usage: node bench/web_size.mjs NAMES_DIR [SHIPPED_DIR]');
    process.exit(2);
}

const parts = [
    ['engine', /libtelvaro_(engine|soft_extended)\.a/],
    ['catalogue', /libtelvaro_catalogue\.a/],
    ['finder', /libtelvaro_finder\.a/],
    ['binding (src/web)', /telvaro_web\.dir\//],
    ['GMP (mini-gmp)', /libgmp\.a|libmpfr\.a\(mini-gmp\.o\)/],
    ['MPFR', /libmpfr\.a/],
    ['utf8proc', /libutf8proc\.a/],
    ['libc++ / libc++abi', /libc\+\+(abi)?[-.]|libunwind/],
    ['libc, malloc, compiler-rt', /lib(c|dlmalloc|compiler_rt|stubs|noexit)[-.]/],
];
const partOf = (file) => (parts.find(([, re]) => re.test(file)) ?? ['linker'])[0];

// ---- the link map: which input file each function and data range came from ----

const functionFile = new Map(); // by mangled and by demangled name
const dataRanges = []; // [address, size, file]
let section = ''; // the output section: CODE, DATA, ...
let inputFile = '';
for (const line of fs.readFileSync(path.join(namesDir, 'telvaro.map'), 'utf8').split('\n')) {
    const m = /^\s*([0-9a-f]+|-)\s+([0-9a-f]+)\s+([0-9a-f]+) (\s*)(.*)$/.exec(line);
    if (!m)
        continue;
    const [, addr, , size, indent, what] = m;
    if (indent.length === 0) {
        if (/^[A-Z]+(\(.*\))?$/.test(what))
            section = what; // else a part of it, such as .rodata
    } else if (indent.length === 8) {
        const input = /^(.*):\((.*)\)$/.exec(what);
        inputFile = input ? input[1] : what;
        if (section === 'CODE' && input)
            functionFile.set(input[2], inputFile);
        else if (section === 'DATA' && addr !== '-')
            dataRanges.push([parseInt(addr, 16), parseInt(size, 16), inputFile]);
    } else if (section === 'CODE') {
        functionFile.set(what, inputFile);
    }
}
dataRanges.sort((a, b) => a[0] - b[0]);

// ---- the module: function bodies with their names, data segments ----

function sections(bytes) {
    let at = 8;
    const leb = () => {
        let result = 0;
        let shift = 0;
        for (;;) {
            const b = bytes[at++];
            result += (b & 0x7f) * 2 ** shift;
            shift += 7;
            if ((b & 0x80) === 0)
                return result;
        }
    };
    const list = [];
    while (at < bytes.length) {
        const id = bytes[at++];
        const size = leb();
        list.push({ id, start: at, end: at + size });
        at += size;
    }
    return { list, reader: (start) => { at = start; return { leb, get at() { return at; }, set at(v) { at = v; } }; } };
}

function readModule(file) {
    const bytes = fs.readFileSync(file);
    const { list, reader } = sections(bytes);
    const out = { bytes, imports: 0, bodies: [], names: new Map(), segments: [], sections: list };
    for (const s of list) {
        const r = reader(s.start);
        const name = () => {
            const n = r.leb();
            const text = bytes.subarray(r.at, r.at + n).toString('utf8');
            r.at += n;
            return text;
        };
        if (s.id === 2) { // imports: functions come first in the index space
            for (let n = r.leb(); n > 0; --n) {
                name();
                name();
                const kind = bytes[r.at++];
                if (kind === 0) { r.leb(); ++out.imports; }
                else if (kind === 1) { r.at++; const f = r.leb(); r.leb(); if (f & 1) r.leb(); }
                else if (kind === 2) { const f = r.leb(); r.leb(); if (f & 1) r.leb(); }
                else if (kind === 3) { r.at += 2; }
                else if (kind === 4) { r.at++; r.leb(); }
            }
        } else if (s.id === 10) {
            for (let n = r.leb(); n > 0; --n) {
                const size = r.leb();
                out.bodies.push({ start: r.at, size: size + (r.at - s.start > 0 ? 0 : 0) });
                r.at += size;
            }
        } else if (s.id === 11) {
            for (let n = r.leb(); n > 0; --n) {
                const flags = r.leb();
                let address = 0;
                if (flags === 0 || flags === 2) {
                    if (flags === 2)
                        r.leb();
                    const op = bytes[r.at++]; // i32.const
                    if (op !== 0x41)
                        throw new Error('data segment offset is not a constant');
                    // signed LEB
                    let shift = 0;
                    let b;
                    do {
                        b = bytes[r.at++];
                        address |= (b & 0x7f) << shift;
                        shift += 7;
                    } while (b & 0x80);
                    r.at++; // end
                }
                const size = r.leb();
                out.segments.push({ address, start: r.at, size });
                r.at += size;
            }
        } else if (s.id === 0 && name() === 'name') {
            while (r.at < s.end) {
                const sub = bytes[r.at++];
                const size = r.leb();
                const end = r.at + size;
                if (sub === 1)
                    for (let n = r.leb(); n > 0; --n) {
                        const index = r.leb();
                        out.names.set(index, name());
                    }
                r.at = end;
            }
        }
    }
    return out;
}

const named = readModule(path.join(namesDir, 'telvaro.wasm'));
const codeSize = (m) => { const s = m.sections.find((x) => x.id === 10); return s.end - s.start; };

const totals = new Map(parts.map(([p]) => [p, { code: 0, data: 0, chunks: [] }]));
totals.set('linker', { code: 0, data: 0, chunks: [] });
totals.set('merged strings (all parts)', { code: 0, data: 0, chunks: [] });
let unnamed = 0;
named.bodies.forEach((body, i) => {
    const name = named.names.get(i + named.imports);
    const file = name !== undefined ? functionFile.get(name) : undefined;
    if (file === undefined)
        ++unnamed;
    const t = totals.get(file === undefined ? 'linker' : partOf(file));
    t.code += body.size;
    t.chunks.push(named.bytes.subarray(body.start, body.start + body.size));
});
for (const seg of named.segments) {
    for (const [address, size, file] of dataRanges) {
        const from = Math.max(address, seg.address);
        const to = Math.min(address + size, seg.address + seg.size);
        if (from >= to)
            continue;
        const part = file === '<internal>' ? 'merged strings (all parts)' : partOf(file);
        const t = totals.get(part);
        t.data += to - from;
        t.chunks.push(named.bytes.subarray(seg.start + from - seg.address, seg.start + to - seg.address));
    }
}

const gzip = (buffer) => zlib.gzipSync(buffer, { level: 9 }).length;
const kb = (n) => (n / 1024).toFixed(1);
console.log('| part | code KB | data KB | raw KB | gzip -9 KB (alone) |');
console.log('|---|---:|---:|---:|---:|');
let code = 0;
let data = 0;
for (const [part, t] of totals) {
    if (t.code + t.data === 0)
        continue;
    code += t.code;
    data += t.data;
    console.log(`| ${part} | ${kb(t.code)} | ${kb(t.data)} | ${kb(t.code + t.data)} | ` +
                `${kb(gzip(Buffer.concat(t.chunks)))} |`);
}
const file = named.bytes.length;
const names = named.sections.filter((s) => s.id === 0).reduce((n, s) => n + s.end - s.start, 0);
console.log(`| sections' framing (types, imports, exports, table) | | | ` +
            `${kb(file - names - code - data)} | |`);
if (unnamed > 0)
    console.log(`\n${unnamed} functions without a name in the map count as "linker".`);

if (shippedDir) {
    const shipped = readModule(path.join(shippedDir, 'telvaro.wasm'));
    if (codeSize(shipped) !== codeSize(named))
        console.log(`\nnote: the shipped code section is ${codeSize(shipped)} bytes, ` +
                    `the named one ${codeSize(named)}`);
    console.log('\n| file | raw KB | gzip -9 KB |');
    console.log('|---|---:|---:|');
    for (const f of ['telvaro.wasm', 'telvaro.mjs']) {
        const b = fs.readFileSync(path.join(shippedDir, f));
        console.log(`| ${f} | ${kb(b.length)} | ${kb(gzip(b))} |`);
    }
}
