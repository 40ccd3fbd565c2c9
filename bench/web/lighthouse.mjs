// Lighthouse on the web edition's page, in Debian's chromium (a benchmark, not a
// test). Goal: 100 in every category, mobile and desktop.
//
//   (cd bench/web && npm ci)                        once: Lighthouse, as the lock pins it
//   node bench/web/lighthouse.mjs SITE_DIR          the mobile and the desktop preset

import lighthouse from 'lighthouse';
import * as chromeLauncher from 'chrome-launcher';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = resolve(fileURLToPath(import.meta.url), '..', '..', '..');
const { ChromiumFlags, chromiumPath } = await import(join(repo, 'web', 'chromium.mjs'));
const { startServer } = await import(join(repo, 'web', 'serve.mjs'));

const site = process.argv[2];
if (!site) {
  console.error('usage: node bench/web/lighthouse.mjs SITE_DIR');
  process.exit(2);
}

const server = await startServer(site, 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const flags = ['--headless=new', ...ChromiumFlags];
if (process.getuid && process.getuid() === 0) {
  flags.push('--no-sandbox'); // chromium refuses its sandbox to root
}
const chrome = await chromeLauncher.launch({ chromePath: chromiumPath(), chromeFlags: flags });
try {
  for (const preset of ['mobile', 'desktop']) {
    const config = preset === 'desktop' ? (await import('lighthouse/core/config/desktop-config.js')).default : undefined;
    const result = await lighthouse(
      url,
      { port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: ['performance', 'accessibility', 'best-practices', 'seo'] },
      config,
    );
    const { categories, audits, runtimeError } = result.lhr;
    if (runtimeError) {
      console.log(`${preset}: ${runtimeError.code} ${runtimeError.message}`);
    }
    const scores = Object.values(categories)
      .map((category) => `${category.title} ${Math.round(category.score * 100)}`)
      .join(', ');
    console.log(`${preset}: ${scores}`);
    for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift', 'speed-index']) {
      console.log(`  ${audits[id].title}: ${audits[id].displayValue}`);
    }
    for (const category of Object.values(categories)) {
      for (const ref of category.auditRefs) {
        const audit = audits[ref.id];
        if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
          console.log(`  below full marks (${category.title}): ${audit.id} ${audit.score}`);
        }
      }
    }
  }
} finally {
  await chrome.kill();
  server.close();
}
