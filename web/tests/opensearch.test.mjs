// The address bar sends a query to the page: the OpenSearch description the page
// links to, and the site's address the build writes into it.

import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { chromium } from '@playwright/test';
import { ChromiumFlags, chromiumPath } from '../chromium.mjs';
import { startServer } from '../serve.mjs';
import { controls, expect, openPage, test } from './fixtures.mjs';

// The module the site was built from (scripts/build-wasm.sh build/wasm).
const builtModule = () => resolve(process.env.TELVARO_WASM_DIR || '../build/wasm');

// The site built again into `out` for the address `address`.
function buildSite(out, address) {
  return spawnSync(process.execPath, ['build.mjs', builtModule(), out], {
    encoding: 'utf8',
    env: { ...process.env, TELVARO_SITE_URL: address },
  });
}

test('the address bar finds the page\'s search: OpenSearch by a link of the page', async ({ page, request }) => {
  await openPage(page);
  const link = page.locator('link[rel="search"]');
  await expect(link).toHaveAttribute('type', 'application/opensearchdescription+xml');
  await expect(link).toHaveAttribute('title', 'Telvaro 단위 환산');
  const response = await request.get(await link.getAttribute('href'));
  expect(response.ok()).toBe(true);
  expect(response.headers()['content-type']).toMatch(/^application\/opensearchdescription\+xml/);
  const xml = await response.text();
  const description = await page.evaluate((text) => {
    const doc = new DOMParser().parseFromString(text, 'application/xml');
    const ns = 'http://a9.com/-/spec/opensearch/1.1/';
    const one = (name) => doc.getElementsByTagNameNS(ns, name)[0];
    return {
      error: doc.getElementsByTagName('parsererror').length > 0,
      shortName: one('ShortName')?.textContent,
      encoding: one('InputEncoding')?.textContent,
      urls: [...doc.getElementsByTagNameNS(ns, 'Url')].map((url) => ({ type: url.getAttribute('type'), template: url.getAttribute('template') })),
      image: one('Image')?.textContent,
    };
  }, xml);
  expect(description).toMatchObject({ error: false, shortName: 'Telvaro', encoding: 'UTF-8' });
  expect(description.shortName.length).toBeLessThanOrEqual(16);
  expect(description.urls).toHaveLength(1);
  const [{ type, template }] = description.urls;
  expect(type).toBe('text/html');
  // An absolute address, as OpenSearch takes only those, ending in the page's ?q=.
  expect(template).toMatch(/^https?:\/\/[^/]+\/(.*\/)?\?q=\{searchTerms\}$/);
  expect((await request.get(new URL(description.image).pathname)).ok()).toBe(true);
  // What the browser does with a query typed into the address bar, on this server.
  const sent = new URL(template.replace('{searchTerms}', encodeURIComponent('25평 m2')));
  await openPage(page, `${sent.pathname}${sent.search}`);
  await expect(controls(page).title).toHaveText('면적');
  await expect(controls(page).general).toHaveValue('82.64463');
  await expect(page).toHaveTitle('25 평 = 82.64463 m² · Telvaro');
});

// The build writes the address it is given (TELVARO_SITE_URL) as a folder, escaped
// for XML, and refuses one that OpenSearch cannot take.
test('the build writes the site\'s address into the description', () => {
  const out = mkdtempSync(join(tmpdir(), 'telvaro-site-'));
  const build = (address) => buildSite(join(out, 'site'), address);
  try {
    for (const [address, written] of [
      ['https://units.example.org/tools/telvaro', 'https://units.example.org/tools/telvaro/'],
      ['http://127.0.0.1:9000/a&b/', 'http://127.0.0.1:9000/a&amp;b/'],
    ]) {
      const result = build(address);
      expect(result.status, result.stderr).toBe(0);
      const xml = readFileSync(join(out, 'site', 'opensearch.xml'), 'utf8');
      expect(xml).toContain(`template="${written}?q={searchTerms}"`);
      expect(xml).not.toContain('@SITE@');
    }
    for (const address of ['ftp://units.example.org/', 'https://units.example.org/?x=1', 'units.example.org', 'https://user:pw@units.example.org/']) {
      const result = build(address);
      expect(result.status, address).toBe(1);
      expect(result.stderr, address).toContain('TELVARO_SITE_URL');
    }
  } finally {
    rmSync(out, { recursive: true, force: true });
  }
});

// The browser itself: chromium, in a profile of its own, fetches the description
// the page links to and keeps the page's search among its search engines (in the
// profile's "Web Data", read with sqlite3 once the browser is closed).
test('chromium takes the page\'s search into its search engines', async () => {
  test.setTimeout(60_000);
  const out = mkdtempSync(join(tmpdir(), 'telvaro-search-'));
  const site = join(out, 'site');
  mkdirSync(site);
  const server = await startServer(site, 0);
  const address = `http://127.0.0.1:${server.address().port}/`;
  let described;
  const fetched = new Promise((resolveFetched) => {
    described = resolveFetched;
  });
  server.on('request', (request) => {
    if (request.url === '/opensearch.xml') {
      described();
    }
  });
  try {
    const result = buildSite(site, address);
    expect(result.status, result.stderr).toBe(0);
    const profile = join(out, 'profile');
    const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath(), args: ChromiumFlags, locale: 'ko-KR' });
    try {
      const page = await context.newPage();
      await page.goto(address);
      await page.locator('html[data-ready="true"]').waitFor();
      await fetched;
      // The description is read and stored after it arrives.
      await page.waitForTimeout(1000);
    } finally {
      await context.close();
    }
    const sql = "select short_name || char(9) || url || char(9) || originating_url from keywords where short_name = 'Telvaro'";
    const rows = spawnSync('sqlite3', [join(profile, 'Default', 'Web Data'), sql], { encoding: 'utf8' });
    expect(rows.error, 'sqlite3, which scripts/install-deps.sh installs').toBeUndefined();
    expect(rows.stdout.trim().split('\n')).toEqual([`Telvaro\t${address}?q={searchTerms}\t${address}opensearch.xml`]);
  } finally {
    server.close();
    rmSync(out, { recursive: true, force: true });
  }
});
