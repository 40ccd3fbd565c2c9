import { controls, convert, expect, expectResult, openPage, test } from './fixtures.mjs';

test('after the first visit the page opens, converts and helps with the network gone', async ({ page, context }) => {
  await openPage(page);
  // Installed and in control of the page: every file is in the cache by then.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

  await context.setOffline(true);
  await page.reload();
  await page.locator('html[data-ready="true"]').waitFor();
  await convert(page, '면적', '평', 'm²', '3');
  await expectResult(page, '9.917355', '9.9174E+000');
  await page.getByRole('link', { name: '도움말' }).click();
  await expect(page.getByRole('heading', { name: '단위 풀이' })).toBeVisible();
  // Back from the help: the page's address brings the conversion back.
  await page.goBack();
  await page.locator('html[data-ready="true"]').waitFor();
  await expect(controls(page).title).toHaveText('면적');
  await expectResult(page, '9.917355', '9.9174E+000');
});

test('the page asks nothing of any origin but its own', async ({ page, context, baseURL }) => {
  const origin = new URL(baseURL).origin;
  const requests = [];
  context.on('request', (request) => requests.push(request.url()));
  await openPage(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await convert(page, '온도', '섭씨[℃]', '화씨[℉]', '100');
  for (const command of ['단위 찾기', '환경 설정...', '모든 단위로 환산', '상수 테이블']) {
    await page.getByRole('button', { name: command }).click();
    await page.keyboard.press('Escape');
  }
  await page.getByRole('link', { name: '도움말' }).click();
  await expect(page.getByRole('heading', { name: '단위 풀이' })).toBeVisible();
  expect(requests.length).toBeGreaterThan(5);
  expect(requests.filter((url) => new URL(url).origin !== origin)).toEqual([]);
});

test('the manifest makes the page installable: name, start, icons that load', async ({ page, request }) => {
  await openPage(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const cdp = await page.context().newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  // Playwright's contexts are private windows, which install nothing; apart from
  // that the browser has nothing against installing the page.
  expect(installabilityErrors.filter((error) => error.errorId !== 'in-incognito')).toEqual([]);
  const href = await page.locator('link[rel="manifest"]').getAttribute('href');
  const manifest = await (await request.get(href)).json();
  expect(manifest).toMatchObject({ name: 'Telvaro 단위 환산', short_name: 'Telvaro', lang: 'ko', start_url: './', display: 'standalone' });
  const sizes = manifest.icons.map((icon) => icon.sizes);
  expect(sizes).toEqual(expect.arrayContaining(['192x192', '512x512']));
  for (const icon of manifest.icons) {
    const response = await request.get(icon.src);
    expect(response.ok(), icon.src).toBe(true);
    expect(response.headers()['content-type']).toBe(icon.type);
  }
});
