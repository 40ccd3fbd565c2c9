// The README's pictures of the web edition, taken in headless chromium:
//   node web/screenshots.mjs SITE_DIR    writes docs/web-phone.png (360 x 740)
//                                        and docs/web-desktop.png (1280 x 800)

import { chromium } from '@playwright/test';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { ChromiumFlags, chromiumPath } from './chromium.mjs';
import { startServer } from './serve.mjs';

const docs = resolve(dirname(fileURLToPath(import.meta.url)), '..', 'docs');
const site = process.argv[2];
if (!site) {
  console.error('usage: node web/screenshots.mjs SITE_DIR');
  process.exit(2);
}
const server = await startServer(site, 0);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: chromiumPath(), args: ChromiumFlags });
try {
  for (const [name, width, height] of [
    ['web-phone.png', 360, 740],
    ['web-desktop.png', 1280, 800],
  ]) {
    const page = await browser.newPage({ viewport: { width, height }, locale: 'ko-KR' });
    await page.goto(address);
    await page.locator('html[data-ready]').waitFor();
    await page.getByRole('button', { name: '면적', exact: true }).click();
    await page.getByLabel('변환전의 단위').selectOption('평');
    await page.getByLabel('변환후의 단위').selectOption('m²');
    await page.getByLabel('변환전의 값').fill('3');
    await page.evaluate(() => window.scrollTo(0, 0));
    await page.screenshot({ path: join(docs, name) });
    console.log(join(docs, name));
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
}
