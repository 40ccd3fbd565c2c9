// Benchmarks of the web edition's page (not tests: nothing here fails on a goal).
//
//   node bench/web_page.mjs SITE_DIR [LOADS]     (SITE_DIR as scripts/web.sh --build prints it)
//
// 1. The transferred size of the whole site: every file the service worker keeps,
//    fetched from web/serve.mjs as a browser asks for it (brotli, else gzip).
//    Goal: at most 500 KB.
// 2. What a first visit transfers, in headless Debian chromium on a new profile:
//    every byte the server sends (headers included) and every request, the page's
//    and the service worker's install, until the worker controls the page.
//    Goal: at most 230 kB, each file once.
// 3. The time from the start of navigation to the first conversion shown (the
//    page's mark telvaro-first-conversion), in headless Debian chromium on
//    loopback: LOADS first visits (a new profile each, nothing cached) and LOADS
//    later visits (the service worker answering). Goal: under 500 ms.
//
// Against another server of the same site (scripts/nginx-site.sh does so for
// nginx): TELVARO_SITE_URL its address, TELVARO_SERVER_LOG its access log, a line
// per response, "STATUS PATH BYTES_SENT" (headers included).

import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { request } from 'node:http';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = resolve(fileURLToPath(import.meta.url), '..', '..');
const requireFromWeb = createRequire(join(repo, 'web', 'package.json'));
const { chromium } = requireFromWeb('@playwright/test');
const { ChromiumFlags, chromiumPath } = await import(join(repo, 'web', 'chromium.mjs'));
const { startServer } = await import(join(repo, 'web', 'serve.mjs'));
const { keptFiles } = await import(join(repo, 'web', 'build.mjs'));

const site = process.argv[2];
const loads = Number(process.argv[3] || 20);
if (!site) {
  console.error('usage: node bench/web_page.mjs SITE_DIR [LOADS]');
  process.exit(2);
}

function fetchSize(address, path, encoding) {
  return new Promise((done, fail) => {
    const url = new URL(path.slice(1), address);
    const req = request(url, { headers: { 'Accept-Encoding': encoding } }, (response) => {
      let size = 0;
      response.on('data', (chunk) => (size += chunk.length));
      response.on('end', () => done({ size, encoding: response.headers['content-encoding'] || 'identity' }));
    });
    req.on('error', fail);
    req.end();
  });
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const quantile = (values, q) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(q * values.length))];
const kB = (bytes) => (bytes / 1000).toFixed(1);

// What the server sends: bytes in all (headers included), and the responses.
let server = null;
let address;
let sentBytes;
let responses;
const serverLog = process.env.TELVARO_SERVER_LOG;
if (process.env.TELVARO_SITE_URL) {
  address = process.env.TELVARO_SITE_URL;
  const lines = () => readFileSync(serverLog, 'utf8').split('\n').filter(Boolean);
  let seen = 0;
  const since = () => lines().slice(seen);
  sentBytes = () => lines().reduce((sum, line) => sum + Number(line.split(' ')[2]), 0);
  responses = {
    reset: () => (seen = lines().length),
    list: () => since().map((line) => line.split(' ').slice(0, 2).join(' ')),
  };
} else {
  server = await startServer(site, 0, '127.0.0.1', { log: () => {} });
  address = `http://127.0.0.1:${server.address().port}/`;
  const sockets = new Set();
  let closedBytes = 0;
  let requests = [];
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => {
      closedBytes += socket.bytesWritten;
      sockets.delete(socket);
    });
  });
  server.on('request', (request, response) => response.on('finish', () => requests.push(`${response.statusCode} ${request.url}`)));
  sentBytes = () => closedBytes + [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
  responses = { reset: () => (requests = []), list: () => requests };
}
try {
  // The files: those the service worker keeps, and the worker itself.
  const files = keptFiles(site).filter((file) => file !== './');
  files.push('sw.js');
  let asked = 0;
  let gzip = 0;
  let plain = 0;
  console.log('file\tuncompressed\tgzip\tas a browser asks: br, gzip (bytes)');
  for (const file of files) {
    const [p, g, b] = await Promise.all(['identity', 'gzip', 'br, gzip'].map((e) => fetchSize(address, `/${file}`, e)));
    plain += p.size;
    gzip += g.size;
    asked += b.size;
    console.log(`${file}\t${p.size}\t${g.size}\t${b.size}`);
  }
  console.log(`all ${files.length} files\t${kB(plain)} kB\t${kB(gzip)} kB\t${kB(asked)} kB (goal: at most 500 kB)`);

  const browser = await chromium.launch({ executablePath: chromiumPath(), args: ChromiumFlags });
  try {
    {
      const context = await browser.newContext();
      const page = await context.newPage();
      const start = sentBytes();
      responses.reset();
      await page.goto(address);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
      await new Promise((settle) => setTimeout(settle, 500)); // anything still on its way
      const bytes = sentBytes() - start;
      const requests = responses.list();
      const paths = requests.map((line) => line.split(' ')[1]);
      const twice = paths.filter((path, k) => paths.indexOf(path) !== k);
      console.log(`first visit: ${requests.length} requests, ${kB(bytes)} kB sent (goal: at most 230 kB)`);
      console.log(`  ${requests.join(', ')}`);
      console.log(`  asked for twice: ${twice.length ? twice.join(', ') : 'none'}`);
      await context.close();
    }
    const firstConversion = (page) =>
      page.evaluate(async () => {
        const name = 'telvaro-first-conversion';
        while (performance.getEntriesByName(name).length === 0) {
          await new Promise((next) => setTimeout(next, 5));
        }
        return performance.getEntriesByName(name)[0].startTime;
      });
    const cold = [];
    for (let k = 0; k < loads; ++k) {
      const context = await browser.newContext();
      const page = await context.newPage();
      await page.goto(address, { waitUntil: 'commit' });
      cold.push(await firstConversion(page));
      await context.close();
    }
    const warm = [];
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(address);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    for (let k = 0; k < loads; ++k) {
      await page.goto(address, { waitUntil: 'commit' });
      warm.push(await firstConversion(page));
    }
    await context.close();
    for (const [what, times] of [
      ['first visit', cold],
      ['later visit (service worker)', warm],
    ]) {
      console.log(
        `navigation to first conversion, ${what}: median ${median(times).toFixed(0)} ms, ` +
          `90th percentile ${quantile(times, 0.9).toFixed(0)} ms over ${times.length} loads (goal: under 500 ms)`,
      );
    }
  } finally {
    await browser.close();
  }
} finally {
  server?.close();
}
