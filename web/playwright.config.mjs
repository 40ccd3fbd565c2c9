// Browser tests of the web edition: Playwright drives Debian's chromium against
// the built site (TELVARO_SITE, as scripts/web.sh --build prints it), served by
// serve.mjs on a loopback port of its own (TELVARO_TEST_PORT, 18080 unless set),
// or, with TELVARO_TEST_URL, by the server already listening there (the site
// behind nginx: scripts/nginx-site.sh); the tests of serve.mjs itself then stay
// out.

import { availableParallelism } from 'node:os';
import { defineConfig } from '@playwright/test';
import { ChromiumFlags, chromiumPath } from './chromium.mjs';

const site = process.env.TELVARO_SITE || '../build/site';
const port = Number(process.env.TELVARO_TEST_PORT || 18080);
const external = process.env.TELVARO_TEST_URL;

export default defineConfig({
  testDir: 'tests',
  testMatch: '**/*.test.mjs',
  outputDir: '../build/web-test-results',
  fullyParallel: true,
  // Four browsers at once, fewer on fewer cores: more than the machine runs at once
  // only makes each test take longer (an axe scan of eight views four times as long).
  workers: Number(process.env.TELVARO_TEST_WORKERS || Math.min(4, availableParallelism())),
  forbidOnly: !!process.env.CI,
  retries: 0,
  reporter: [['list']],
  timeout: 30_000,
  use: {
    baseURL: external || `http://127.0.0.1:${port}/`,
    browserName: 'chromium',
    locale: 'ko-KR',
    viewport: { width: 1280, height: 800 },
    launchOptions: { executablePath: chromiumPath(), args: ChromiumFlags },
    trace: 'off',
  },
  webServer: external
    ? undefined
    : {
        command: `node serve.mjs "${site}" ${port}`,
        url: `http://127.0.0.1:${port}/`,
        reuseExistingServer: false,
        stdout: 'ignore',
        stderr: 'pipe',
      },
});
