import { spawn } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { chmodSync, mkdtempSync, readFileSync, rmSync, symlinkSync, truncateSync, writeFileSync } from 'node:fs';
import { request as httpRequest } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';
import { expect, test } from '@playwright/test';
import { ContentSecurityPolicy, startServer } from '../serve.mjs';
import { otherServer, siteDir, siteName } from './fixtures.mjs';

const serveScript = resolve(dirname(fileURLToPath(import.meta.url)), '..', 'serve.mjs');

// A request with its path exactly as written, which URL parsers would tidy.
function raw(port, path, { method = 'GET', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = httpRequest({ host: '127.0.0.1', port, path, method, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

const portOf = (baseURL) => Number(new URL(baseURL).port);
// The site's folder in the server's addresses ("/" or "/telvaro/").
const base = (baseURL) => new URL(baseURL).pathname;

test('types, the security policy and compression of what the site serves', async ({ baseURL }) => {
  const port = portOf(baseURL);
  for (const [file, type] of [
    ['', 'text/html; charset=utf-8'],
    ['help.html', 'text/html; charset=utf-8'],
    ['app.js', 'text/javascript; charset=utf-8'],
    ['telvaro.mjs', 'text/javascript; charset=utf-8'],
    ['telvaro.wasm', 'application/wasm'],
    ['style.css', 'text/css; charset=utf-8'],
    ['manifest.webmanifest', 'application/manifest+json; charset=utf-8'],
    ['sw.js', 'text/javascript; charset=utf-8'],
    ['icons/icon-192.png', 'image/png'],
    ['icons/icon.svg', 'image/svg+xml'],
  ]) {
    const path = `${base(baseURL)}${file && file !== 'sw.js' ? siteName(file) : file}`;
    const response = await raw(port, path);
    expect(response.status, path).toBe(200);
    expect(response.headers['content-type'], path).toBe(type);
    expect(response.headers['x-content-type-options'], path).toBe('nosniff');
    expect(response.headers['content-security-policy'], path).toBe(ContentSecurityPolicy);
  }
  expect(ContentSecurityPolicy).not.toMatch(/'unsafe-inline'|'unsafe-eval'|\*/);
  expect(ContentSecurityPolicy).toContain("script-src 'self' 'wasm-unsafe-eval'");

  const wasm = `${base(baseURL)}${siteName('telvaro.wasm')}`;
  const plain = await raw(port, wasm);
  expect(plain.headers['content-encoding']).toBeUndefined();
  const compressed = await raw(port, wasm, { headers: { 'Accept-Encoding': 'gzip, br' } });
  // nginx sends the .gz copies only (web/nginx/telvaro.conf says why).
  expect(compressed.headers['content-encoding']).toBe(otherServer ? 'gzip' : 'br');
  const decompress = compressed.headers['content-encoding'] === 'br' ? brotliDecompressSync : gunzipSync;
  expect(decompress(compressed.body).equals(plain.body)).toBe(true);
  expect(compressed.body.length).toBeLessThan(plain.body.length);
  const gzipped = await raw(port, wasm, { headers: { 'Accept-Encoding': 'gzip' } });
  expect(gzipped.headers['content-encoding']).toBe('gzip');
  expect(gunzipSync(gzipped.body).equals(plain.body)).toBe(true);
});

test('hashed files are kept for good, the rest is asked for again, with a 304 when unchanged', async ({ baseURL }) => {
  const port = portOf(baseURL);
  for (const [file, caching] of [
    ['', /^no-cache$/],
    ['index.html', /^no-cache$/],
    ['help.html', /^no-cache$/],
    ['sw.js', /^no-cache$/],
    ['manifest.webmanifest', /^no-cache$/],
    [siteName('app.js'), /immutable/],
    [siteName('telvaro.wasm'), /immutable/],
    [siteName('style.css'), /immutable/],
    [siteName('icons/icon-192.png'), /immutable/],
  ]) {
    const path = `${base(baseURL)}${file}`;
    for (const encoding of ['', 'gzip, br']) {
      const headers = encoding ? { 'Accept-Encoding': encoding } : {};
      const first = await raw(port, path, { headers });
      expect(first.status, path).toBe(200);
      expect(first.headers['cache-control'], path).toMatch(caching);
      if (/immutable/.test(first.headers['cache-control'])) {
        expect(first.headers['cache-control'], path).toMatch(/max-age=31536000/);
      }
      const tag = first.headers.etag;
      const modified = first.headers['last-modified'];
      expect(tag, path).toBeTruthy();
      expect(Date.parse(modified), path).not.toBeNaN();
      for (const condition of [{ 'If-None-Match': tag }, { 'If-Modified-Since': modified }]) {
        const again = await raw(port, path, { headers: { ...headers, ...condition } });
        expect(again.status, `${path} ${JSON.stringify(condition)}`).toBe(304);
        expect(again.body.length).toBe(0);
      }
      const changed = await raw(port, path, { headers: { ...headers, 'If-None-Match': '"something-else"' } });
      expect(changed.status, path).toBe(200);
    }
  }
});

test('each page carries the same policy in a meta element, without inline code', async ({ baseURL }) => {
  const port = portOf(baseURL);
  for (const path of [base(baseURL), `${base(baseURL)}help.html`]) {
    const html = (await raw(port, path)).body.toString('utf8');
    const meta = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
    expect(meta, path).not.toBeNull();
    expect(meta[1], path).not.toMatch(/'unsafe-inline'|'unsafe-eval'/);
    expect(html, path).not.toMatch(/<script(?![^>]*\bsrc=)[^>]*>/);
    expect(html, path).not.toMatch(/\son[a-z]+=|style=/);
  }
});

test('nothing outside the site is served, however the path is spelt', async ({ baseURL }) => {
  test.skip(otherServer, 'how serve.mjs reads paths');
  const port = portOf(baseURL);
  for (const path of [
    '/../package.json',
    '/..%2fpackage.json',
    '/%2e%2e/%2e%2e/etc/passwd',
    '/icons/..%2f..%2fserve.mjs',
    '/icons/%2e%2e%2f%2e%2e%2fpackage.json',
    '/..\\package.json',
    '/%5c..%5cpackage.json',
    '/index.html%00.png',
    '/%ff',
    '//etc/passwd',
    '/nothing-here.html',
  ]) {
    const response = await raw(port, path);
    expect(response.status, path).toBe(404);
  }
  expect((await raw(port, '/', { method: 'POST' })).status).toBe(405);
  expect((await raw(port, '/', { method: 'HEAD' })).status).toBe(200);
});

test('a link inside the site leading out of it is not followed; the server listens on loopback', async () => {
  test.skip(otherServer, 'serve.mjs itself');
  const folder = mkdtempSync(join(tmpdir(), 'telvaro-site-'));
  const outside = mkdtempSync(join(tmpdir(), 'telvaro-outside-'));
  try {
    writeFileSync(join(folder, 'index.html'), '<!DOCTYPE html><title>x</title>');
    writeFileSync(join(outside, 'secret.txt'), 'secret');
    symlinkSync(join(outside, 'secret.txt'), join(folder, 'secret.txt'));
    symlinkSync(outside, join(folder, 'out'));
    // A precompressed copy is a file like any other.
    writeFileSync(join(folder, 'app.js'), 'plain');
    writeFileSync(join(outside, 'secret.gz'), gzipSync('secret'));
    symlinkSync(join(outside, 'secret.gz'), join(folder, 'app.js.gz'));
    const server = await startServer(folder, 0);
    try {
      const { address, port } = server.address();
      expect(address).toBe('127.0.0.1');
      expect((await raw(port, '/')).status).toBe(200);
      expect((await raw(port, '/secret.txt')).status).toBe(404);
      expect((await raw(port, '/out/secret.txt')).status).toBe(404);
      const script = await raw(port, '/app.js', { headers: { 'Accept-Encoding': 'gzip' } });
      expect([script.status, script.headers['content-encoding'], script.body.toString()]).toEqual([200, undefined, 'plain']);
    } finally {
      server.close();
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
    rmSync(outside, { recursive: true, force: true });
  }
});

// serve.mjs as an operator runs it, in a process of its own (as nobody when the
// tests run as root, so that a file's mode counts), on a folder of the test's.
async function serveFolder(folder) {
  chmodSync(folder, 0o755);
  const asNobody = process.getuid && process.getuid() === 0 ? { uid: 65534, gid: 65534 } : {};
  const child = spawn(process.execPath, [serveScript, folder, '0'], { ...asNobody, stdio: ['ignore', 'pipe', 'pipe'] });
  let log = '';
  child.stderr.on('data', (data) => (log += data));
  const port = await new Promise((resolvePort, reject) => {
    let out = '';
    child.stdout.on('data', (data) => {
      out += data;
      const found = out.match(/127\.0\.0\.1:(\d+)/);
      if (found) {
        resolvePort(Number(found[1]));
      }
    });
    child.on('exit', (code) => reject(new Error(`serve.mjs exited (${code}): ${log}`)));
  });
  return {
    port,
    log: () => log,
    running: () => child.exitCode === null && child.signalCode === null,
    stop: () => child.kill(),
  };
}

test.describe('serve.mjs survives what an operator meets', () => {
  test.skip(otherServer, 'serve.mjs itself');
  let folder;
  let server;
  test.beforeEach(() => {
    folder = mkdtempSync(join(tmpdir(), 'telvaro-serve-'));
    writeFileSync(join(folder, 'index.html'), '<!DOCTYPE html><title>x</title>');
  });
  test.afterEach(() => {
    server?.stop();
    rmSync(folder, { recursive: true, force: true });
  });

  test('an unreadable file, one over 2 GiB, a missing one: answered, logged, and the server goes on', async () => {
    writeFileSync(join(folder, 'locked.js'), 'secret');
    chmodSync(join(folder, 'locked.js'), 0o000);
    writeFileSync(join(folder, 'huge.wasm'), '');
    truncateSync(join(folder, 'huge.wasm'), 2 ** 31 + 1); // sparse: no disk space taken
    server = await serveFolder(folder);
    for (const [path, status] of [
      ['/locked.js', 403],
      ['/huge.wasm', 403],
      ['/missing.js', 404],
    ]) {
      for (const headers of [{}, { 'Accept-Encoding': 'br, gzip' }]) {
        const response = await raw(server.port, path, { headers });
        expect(response.status, path).toBe(status);
        expect(response.headers['content-security-policy'], path).toBe(ContentSecurityPolicy);
        expect((await raw(server.port, '/')).status, `after ${path}`).toBe(200);
      }
      expect(server.log(), path).toContain(`${status} GET ${path}`);
    }
    expect(server.running()).toBe(true);
  });

  test('a slow client of a large file does not hold up the others, and gets the whole file', async () => {
    test.setTimeout(30_000);
    const size = 32 * 1024 * 1024;
    writeFileSync(join(folder, 'big.js'), randomBytes(size));
    server = await serveFolder(folder);
    // The large file asked for and not read: the server has to wait for this client.
    const slow = await new Promise((resolveResponse, reject) => {
      const req = httpRequest({ host: '127.0.0.1', port: server.port, path: '/big.js', headers: { 'Accept-Encoding': 'br, gzip' } }, resolveResponse);
      req.on('error', reject);
      req.end();
    });
    expect(slow.statusCode).toBe(200);
    expect(slow.headers['content-encoding']).toBeUndefined(); // no compression per request
    const others = await Promise.all([1, 2, 3].map(() => raw(server.port, '/', { headers: { 'Accept-Encoding': 'br' } })));
    expect(others.map((response) => response.status)).toEqual([200, 200, 200]);
    expect(slow.complete).toBe(false);
    let received = 0;
    await new Promise((done, reject) => {
      slow.on('data', (chunk) => (received += chunk.length));
      slow.on('end', done);
      slow.on('error', reject);
    });
    expect(received).toBe(size);
  });

  test('precompressed copies are sent as they are; without one, the file itself', async () => {
    const text = 'const x = 1;\n'.repeat(200);
    writeFileSync(join(folder, 'a.js'), text);
    writeFileSync(join(folder, 'a.js.gz'), 'made by the build');
    writeFileSync(join(folder, 'b.js'), text);
    server = await serveFolder(folder);
    const a = await raw(server.port, '/a.js', { headers: { 'Accept-Encoding': 'gzip, br' } });
    expect(a.headers['content-encoding']).toBe('gzip');
    expect(a.headers['content-type']).toBe('text/javascript; charset=utf-8');
    expect(a.headers.vary).toBe('Accept-Encoding');
    expect(a.body.toString()).toBe('made by the build');
    const b = await raw(server.port, '/b.js', { headers: { 'Accept-Encoding': 'gzip, br' } });
    expect(b.headers['content-encoding']).toBeUndefined();
    expect(b.body.toString()).toBe(text);
    expect((await raw(server.port, '/a.js', { headers: { 'Accept-Encoding': 'gzip;q=0' } })).body.toString()).toBe(text);
  });
});

test('the headers file for other hosts gives the policy and the caching the servers give', () => {
  const text = readFileSync(join(siteDir, '_headers'), 'utf8');
  expect(text).toContain(`/*\n  Content-Security-Policy: ${ContentSecurityPolicy}\n`);
  expect(text).toContain("frame-ancestors 'none'");
  for (const [file, caching] of [
    ['', 'no-cache'],
    ['index.html', 'no-cache'],
    ['sw.js', 'no-cache'],
    [siteName('telvaro.wasm'), 'public, max-age=31536000, immutable'],
    [siteName('app.js'), 'public, max-age=31536000, immutable'],
  ]) {
    expect(text, file).toContain(`\n/${file}\n  Cache-Control: ${caching}\n`);
  }
});

test('the built site holds a precompressed copy beside each text file, and both say the same', () => {
  for (const file of ['index.html', 'help.html', 'sw.js', siteName('app.js'), siteName('telvaro.mjs'), siteName('telvaro.wasm')]) {
    const plain = readFileSync(join(siteDir, file));
    expect(brotliDecompressSync(readFileSync(join(siteDir, `${file}.br`))).equals(plain), file).toBe(true);
    expect(gunzipSync(readFileSync(join(siteDir, `${file}.gz`))).equals(plain), file).toBe(true);
  }
});
