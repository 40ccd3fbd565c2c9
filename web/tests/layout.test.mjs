import { expect, moduleCatalogue, openPage, test } from './fixtures.mjs';

const Viewports = [
  { width: 360, height: 740 },
  { width: 1280, height: 800 },
];

async function noSideways(page, what) {
  const { scroll, client } = await page.evaluate(() => ({
    scroll: document.scrollingElement.scrollWidth,
    client: document.scrollingElement.clientWidth,
  }));
  expect(scroll, `${what}: the page is no wider than the window`).toBeLessThanOrEqual(client);
  for (const dialog of await page.locator('dialog[open]').all()) {
    const box = await dialog.boundingBox();
    expect(box.x, `${what}: the dialog's left edge`).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width, `${what}: the dialog's right edge`).toBeLessThanOrEqual(client + 0.5);
  }
}

// Every control the user can touch, in the part of the page that takes input
// now, is at least 44 by 44 pixels.
async function targetsAreLarge(page, what) {
  const small = await page.evaluate(() => {
    const scope = document.querySelector('dialog[open]') || document;
    const found = [];
    for (const element of scope.querySelectorAll('button, input, select, a.button, [role="option"]')) {
      const box = element.getBoundingClientRect();
      if (box.width === 0 && box.height === 0) {
        continue;
      }
      if (box.width < 44 || box.height < 44) {
        found.push(`${element.id || element.textContent.trim()}: ${box.width}×${box.height}`);
      }
    }
    return found;
  });
  expect(small, `${what}: controls smaller than 44 px`).toEqual([]);
}

for (const viewport of Viewports) {
  test(`${viewport.width}×${viewport.height}: no sideways scrolling and large touch targets, dialogs too`, async ({ page }) => {
    await page.setViewportSize(viewport);
    await openPage(page);
    await noSideways(page, 'the page');
    await targetsAreLarge(page, 'the page');

    const steps = [
      ['the finder', () => page.getByRole('button', { name: '단위 찾기' }).click(), async () => {
        await page.getByRole('combobox', { name: '단위 찾기' }).fill('평');
      }],
      ['the favourites dialog', () => page.getByRole('button', { name: '환경 설정...' }).click()],
      ['the every-unit table', () => page.getByRole('button', { name: '모든 단위로 환산' }).click()],
      ['the constants table', () => page.getByRole('button', { name: '상수 테이블' }).click()],
      ['the prefix table', () => page.getByRole('button', { name: '접두어 크기' }).click()],
    ];
    for (const [what, open, then] of steps) {
      await open();
      await expect(page.locator('dialog[open]')).toHaveCount(1);
      if (then) {
        await then();
      }
      await noSideways(page, what);
      await targetsAreLarge(page, what);
      await page.keyboard.press('Escape');
      await expect(page.locator('dialog[open]')).toHaveCount(0);
    }

    await page.getByRole('link', { name: '도움말' }).click();
    await expect(page.getByRole('heading', { name: '단위 풀이' })).toBeVisible();
    await noSideways(page, 'the help page');
  });
}

test('the help page carries the glossary of the desktop help', async ({ page }) => {
  await page.goto('/help.html');
  const glossary = page.getByRole('region', { name: '단위 풀이' }).getByRole('table');
  const row = (unit) => glossary.getByRole('row').filter({ has: page.getByRole('cell', { name: unit, exact: true }) });
  await expect(row('단보')).toContainText('991.74');
  await expect(row('돈')).toContainText('3.75 g');
  await page.getByRole('link', { name: '단위 환산으로 돌아가기' }).click();
  await page.locator('html[data-ready="true"]').waitFor();
});

test('the page, its manifest and its help name the number of measures the module holds', async ({ page }) => {
  const count = (await moduleCatalogue()).measures.length;
  for (const path of ['/', '/manifest.webmanifest', '/help.html']) {
    const text = await (await page.request.get(path)).text();
    expect(text, path).toContain(`${count}가지`);
    expect(text, path).not.toContain('@MEASURE_COUNT@');
  }
});

test('the first paint already says what the page is doing, before any script runs', async ({ browser, baseURL }) => {
  const context = await browser.newContext({ javaScriptEnabled: false, baseURL });
  try {
    const page = await context.newPage();
    await page.goto('/');
    await expect(page.locator('#Message')).toHaveText('환산 엔진을 불러오는 중입니다…');
    await expect(page.locator('#Message')).toBeVisible();
  } finally {
    await context.close();
  }
});

// On a phone the sections keep the order they come in (on a wide screen they
// move, for the reading order, once the script runs).
test('on a phone the first paint of a first visit stays the largest: nothing painted anew, the engine after', async ({ page }) => {
  await page.setViewportSize({ width: 360, height: 740 });
  await page.addInitScript(() => {
    window.largestPaints = [];
    new PerformanceObserver((list) => window.largestPaints.push(...list.getEntries().map((entry) => entry.startTime))).observe({
      type: 'largest-contentful-paint',
      buffered: true,
    });
  });
  await openPage(page);
  const { largest, first, engineAsked } = await page.evaluate(() => ({
    largest: window.largestPaints,
    first: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    engineAsked: performance.getEntriesByType('resource').find((entry) => entry.name.endsWith('.wasm')).startTime,
  }));
  expect(largest.length, `largest paints at ${largest} ms, the first at ${first} ms`).toBe(1);
  expect(Math.abs(largest[0] - first)).toBeLessThan(1);
  expect(engineAsked).toBeGreaterThanOrEqual(first);
});
