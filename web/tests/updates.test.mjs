// Copies of the site on one origin, and a new release reaching a returning user:
// each copy keeps its own files offline, and the new release is announced at the
// first visit after it, taken as a whole on the reload it offers.

import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, unlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startServer } from '../serve.mjs';
import { controls, convert, expect, expectResult, openPage, otherServer, siteDir, siteFiles, siteName, test } from './fixtures.mjs';

test.skip(otherServer, 'the copies are served by serve.mjs on a folder of the test');

// The built site copied into `folder`, without the precompressed copies, which
// a release made here would leave stale.
function copySite(folder) {
  cpSync(siteDir, folder, { recursive: true });
  const strip = (dir) => {
    for (const name of readdirSync(dir)) {
      const path = join(dir, name);
      if (statSync(path).isDirectory()) {
        strip(path);
      } else if (/\.(br|gz)$/.test(name)) {
        unlinkSync(path);
      }
    }
  };
  strip(folder);
}

// What the build makes of a change to app.js: the script under a new hashed name
// (the old one gone), the page and the service worker naming it, a new build.
function release(folder, mark) {
  const old = siteName('app.js', folder);
  const text = `${readFileSync(join(folder, old), 'utf8')}\n// ${mark}\n`;
  const renamed = `app.${createHash('sha256').update(text).digest('hex').slice(0, 12)}.js`;
  writeFileSync(join(folder, renamed), text);
  unlinkSync(join(folder, old));
  const page = readFileSync(join(folder, 'index.html'), 'utf8');
  writeFileSync(join(folder, 'index.html'), page.replace(old, renamed));
  const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
  writeFileSync(
    join(folder, 'sw.js'),
    worker.replace(old, renamed).replace(/const Build = '[^']*'/, `const Build = '${createHash('sha256').update(mark).digest('hex').slice(0, 16)}'`),
  );
  return renamed;
}

async function controlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

const scriptOf = (page) => page.locator('script[type="module"]').getAttribute('src');

let root;
let server;
let origin;
test.beforeEach(async () => {
  root = mkdtempSync(join(tmpdir(), 'telvaro-copies-'));
  server = await startServer(root, 0, '127.0.0.1', { log: () => {} });
  origin = `http://127.0.0.1:${server.address().port}`;
});
test.afterEach(() => {
  server.close();
  server.closeAllConnections();
  rmSync(root, { recursive: true, force: true });
});

test('a first visit downloads each file once, the service worker included', async ({ page }) => {
  copySite(join(root, 'site'));
  const answered = [];
  server.on('request', (request, response) => response.on('finish', () => answered.push([response.statusCode, request.url])));
  await openPage(page, `${origin}/site/`);
  await controlled(page);
  const bodies = answered.filter(([status]) => status === 200).map(([, url]) => url);
  expect(bodies.filter((url, k) => bodies.indexOf(url) !== k), 'sent twice').toEqual([]);
  // Every file the worker keeps came, once.
  const kept = siteFiles(join(root, 'site'));
  for (const file of kept) {
    const url = `/site/${file === './' ? '' : file}`;
    expect(answered.some(([, asked]) => asked === url), url).toBe(true);
  }
});

test('the caches of an earlier release go with it, another copy\'s stay', async ({ page }) => {
  copySite(join(root, 'a'));
  await page.goto(`${origin}/a/help.html`);
  // What the earlier service worker left: a cache of the build alone, holding its page.
  await page.evaluate(async (origin) => {
    for (const [name, page] of [
      ['telvaro-0123456789abcdef', `${origin}/a/`],
      ['telvaro-fedcba9876543210', `${origin}/b/`],
    ]) {
      const cache = await caches.open(name);
      await cache.put(page, new Response('an earlier release'));
    }
  }, origin);
  await openPage(page, `${origin}/a/`);
  await controlled(page);
  const names = await page.evaluate(() => caches.keys());
  expect(names).toContain('telvaro-fedcba9876543210');
  expect(names).not.toContain('telvaro-0123456789abcdef');
  expect(names.filter((name) => name.startsWith('telvaro '))).toHaveLength(1);
});

test('two copies of the site on one origin, each of its own build, both work offline', async ({ page, context }) => {
  copySite(join(root, 'a'));
  copySite(join(root, 'b'));
  release(join(root, 'b'), 'the copy in b');
  for (const copy of ['a', 'b']) {
    await openPage(page, `${origin}/${copy}/`);
    await controlled(page);
  }
  const names = await page.evaluate(() => caches.keys());
  expect(names).toHaveLength(2);

  await context.setOffline(true);
  for (const copy of ['a', 'b', 'a']) {
    await openPage(page, `${origin}/${copy}/`);
    await convert(page, '면적', '평', 'm²', '3');
    await expectResult(page, '9.917355', '9.9174E+000');
  }
  expect(await page.evaluate(() => caches.keys())).toEqual(expect.arrayContaining(names));
});

test('a new release is announced at the first visit after it; its reload brings all of it, favourites kept', async ({ page }) => {
  const folder = join(root, 'site');
  copySite(folder);
  const before = siteName('app.js', folder);
  await openPage(page, `${origin}/site/`);
  await controlled(page);
  await page.getByRole('button', { name: '환경 설정...' }).click();
  const dialog = page.getByRole('dialog', { name: '자주 사용하는 도량형 선택' });
  await dialog.getByLabel('도량형 목록').selectOption('온도');
  await dialog.getByRole('button', { name: '선택' }).click();
  await dialog.getByRole('button', { name: '확인' }).click();
  const favourites = page.getByRole('region', { name: '선택 도량형' }).getByRole('button');
  await expect(favourites).toHaveText(['온도']);
  const notice = page.getByRole('status').filter({ hasText: '새 버전이 있습니다' });
  await expect(notice).toBeHidden();

  const after = release(folder, 'the next release');
  const requested = [];
  page.on('request', (request) => requested.push(new URL(request.url()).pathname));
  await openPage(page, `${origin}/site/`);
  // The page still runs on the build it was opened with, every file of it.
  expect(await scriptOf(page)).toBe(before);
  await expect(notice).toBeVisible();
  expect(requested.filter((path) => path.endsWith(after))).toEqual([]);
  await expect(controls(page).title).toHaveText('길이');

  await page.getByRole('button', { name: '새로 고침' }).click();
  await page.waitForFunction((name) => document.querySelector('script[type="module"]')?.getAttribute('src') === name, after);
  await page.locator('html[data-ready="true"]').waitFor();
  await expect(notice).toBeHidden();
  await expect(favourites).toHaveText(['온도']);
  expect(await page.evaluate(() => caches.keys())).toHaveLength(1);

  // Another visit: nothing new, nothing announced.
  await openPage(page, `${origin}/site/`);
  expect(await scriptOf(page)).toBe(after);
  await expect(notice).toBeHidden();
});
