// What every browser test of the web edition shares: the page opened and ready,
// and a failure for any script error, console error (a refused request or a
// Content-Security-Policy violation shows there) or alert box on the way.

import { dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { test as base, expect } from '@playwright/test';
import { keptFiles } from '../build.mjs';

const web = resolve(dirname(fileURLToPath(import.meta.url)), '..');
// The built site, as playwright.config.mjs serves it.
export const siteDir = resolve(web, process.env.TELVARO_SITE || '../build/site');
// Whether the site is behind a server of its own (nginx), not serve.mjs.
export const otherServer = Boolean(process.env.TELVARO_TEST_URL);

// Every file the service worker keeps, as the build named them.
export const siteFiles = (folder = siteDir) => keptFiles(folder);

// The name the build gave a file of the sources ("app.js" -> "app.0123456789ab.js").
export function siteName(name, folder = siteDir) {
  const dot = name.lastIndexOf('.');
  const hashed = new RegExp(`^${name.slice(0, dot).replace(/[.]/g, '\\.')}\\.[0-9a-f]{12}\\${name.slice(dot)}$`);
  const found = siteFiles(folder).find((file) => file === name || hashed.test(file));
  if (!found) {
    throw new Error(`the site has no ${name}`);
  }
  return found;
}

export const test = base.extend({
  page: async ({ page }, use) => {
    const problems = [];
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') {
        problems.push(`console error: ${message.text()}`);
      }
    });
    page.on('dialog', (dialog) => {
      problems.push(`${dialog.type()} box: ${dialog.message()}`);
      dialog.dismiss();
    });
    await use(page);
    expect(problems, 'errors and boxes while the test ran').toEqual([]);
  },
});

export { expect };

// The catalogue as the page's own module gives it (the site's telvaro.mjs under its
// built name, loaded
// in node): counts of measures and rows come from here, never written down.
let catalogue = null;
export async function moduleCatalogue() {
  if (catalogue === null) {
    const { default: createTelvaro } = await import(pathToFileURL(resolve(siteDir, siteName('telvaro.mjs'))));
    const telvaro = await createTelvaro();
    catalogue = { measures: telvaro.measures(), groups: telvaro.groups() };
  }
  return catalogue;
}

export async function openPage(page, path = '/') {
  await page.goto(path);
  await page.locator('html[data-ready="true"]').waitFor();
}

export function measureButton(page, caption) {
  return page.getByRole('region', { name: '도량형 선택' }).getByRole('button', { name: caption, exact: true });
}

// The controls by the names a screen reader announces.
export function controls(page) {
  return {
    input: page.getByRole('textbox', { name: '변환전의 값', exact: true }),
    general: page.getByRole('textbox', { name: '변환후의 값', exact: true }),
    scientific: page.getByRole('textbox', { name: '변환후의 값 (지수 표기)', exact: true }),
    from: page.getByLabel('변환전의 단위', { exact: true }),
    to: page.getByLabel('변환후의 단위', { exact: true }),
    title: page.locator('#converter').getByRole('heading', { level: 2 }),
    message: page.locator('#Message'),
  };
}

export async function expectResult(page, general, scientific) {
  const { general: g, scientific: s } = controls(page);
  await expect(g).toHaveValue(general);
  await expect(s).toHaveValue(scientific);
}

// Chooses a measure and both units and types the value.
export async function convert(page, caption, from, to, value) {
  const c = controls(page);
  await measureButton(page, caption).click();
  await c.from.selectOption(from);
  await c.to.selectOption(to);
  await c.input.fill(value);
}
