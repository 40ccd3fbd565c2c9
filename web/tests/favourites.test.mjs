import { controls, expect, moduleCatalogue, openPage, test } from './fixtures.mjs';

const Defaults = ['체적', '유량', '질량', '압력', '온도'];

function bar(page) {
  return page.getByRole('region', { name: '선택 도량형' }).getByRole('button');
}

function selectDialog(page) {
  const dialog = page.getByRole('dialog', { name: '자주 사용하는 도량형 선택' });
  return {
    dialog,
    source: dialog.getByLabel('도량형 목록'),
    picked: dialog.getByRole('list', { name: '선택된 도량형' }).getByRole('listitem'),
    select: dialog.getByRole('button', { name: '선택', exact: true }),
    reset: dialog.getByRole('button', { name: '재설정' }),
    ok: dialog.getByRole('button', { name: '확인' }),
    cancel: dialog.getByRole('button', { name: '취소' }),
    message: dialog.locator('#SelectMessage'),
  };
}

async function pick(page, names) {
  const d = selectDialog(page);
  for (const name of names) {
    await d.source.selectOption(name);
    await d.select.click();
  }
}

test('the five defaults, then a choice of three kept across a reload', async ({ page }) => {
  await openPage(page);
  await expect(bar(page)).toHaveText(Defaults);
  await page.getByRole('button', { name: '환경 설정...' }).click();
  const d = selectDialog(page);
  await expect(d.dialog).toBeVisible();
  await expect(d.source.locator('option')).toHaveCount((await moduleCatalogue()).measures.length);
  await expect(d.source.locator('option:checked')).toHaveText('길이');
  await expect(d.picked).toHaveCount(0);
  await pick(page, ['체적', '질량', '온도']);
  await expect(d.picked).toHaveText(['체적', '질량', '온도']);
  await d.ok.click();
  await expect(d.dialog).toBeHidden();
  await expect(bar(page)).toHaveText(['체적', '질량', '온도']);
  await page.reload();
  await page.locator('html[data-ready="true"]').waitFor();
  await expect(bar(page)).toHaveText(['체적', '질량', '온도']);
  await bar(page).nth(2).click();
  await expect(controls(page).title).toHaveText('온도');
});

test('each opening starts empty; reset, the twelve-pick limit, duplicates and the list name', async ({ page }) => {
  await openPage(page);
  const d = selectDialog(page);
  await page.getByRole('button', { name: '환경 설정...' }).click();
  await pick(page, ['압력', '압력', '길이']);
  await d.reset.click();
  await expect(d.picked).toHaveCount(0);
  // Code 19 is named as the measure list writes it.
  await pick(page, ['열전달게수']);
  await expect(d.picked).toHaveText(['열전달게수']);
  await d.reset.click();
  for (let k = 0; k < 12; ++k) {
    await d.select.click();
  }
  await expect(d.picked).toHaveCount(12);
  await d.select.click();
  await expect(d.picked).toHaveCount(12);
  await expect(d.message).toHaveText('선택 단위 갯수는 최대 12개까지 가능합니다.');
  await d.ok.click();
  await expect(bar(page)).toHaveCount(12);
  await expect(bar(page).first()).toHaveText('길이');
  await page.getByRole('button', { name: '환경 설정...' }).click();
  await expect(d.picked).toHaveCount(0);
  await expect(d.source.locator('option:checked')).toHaveText('길이');
});

test('Cancel and Escape keep the bar; double-click and Enter pick; OK with no pick empties it', async ({ page }) => {
  await openPage(page);
  const d = selectDialog(page);
  const settings = page.getByRole('button', { name: '환경 설정...' });
  await settings.click();
  await pick(page, ['길이']);
  await d.cancel.click();
  await expect(bar(page)).toHaveText(Defaults);
  await settings.click();
  await pick(page, ['길이']);
  await page.keyboard.press('Escape');
  await expect(d.dialog).toBeHidden();
  await expect(bar(page)).toHaveText(Defaults);
  expect(await page.evaluate(() => localStorage.getItem('telvaro.favourites'))).toBeNull();

  await settings.click();
  await d.source.locator('option', { hasText: '면적' }).dblclick();
  await d.source.focus();
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  await expect(d.picked).toHaveText(['면적', '체적']);
  await d.cancel.click();

  await settings.click();
  await d.ok.click();
  await expect(bar(page)).toHaveCount(0);
  await page.reload();
  await page.locator('html[data-ready="true"]').waitFor();
  await expect(bar(page)).toHaveCount(0);
});

// What no dialog writes: each falls back to the five defaults, silently.
const Damaged = [
  ['not JSON', '체적,유량'],
  ['JSON of another shape', '[3, 4]'],
  ['null', 'null'],
  ['another version', '{"version":2,"codes":[1]}'],
  ['codes not a list', '{"version":1,"codes":"1,2"}'],
  ['code 0', '{"version":1,"codes":[0]}'],
  ['the code past the last', (count) => JSON.stringify({ version: 1, codes: [1, count + 1] })],
  ['a fraction', '{"version":1,"codes":[1.5]}'],
  ['a code as text', '{"version":1,"codes":["3"]}'],
  ['thirteen codes', JSON.stringify({ version: 1, codes: Array(13).fill(1) })],
  ['markup', '{"version":1,"codes":["<img src=x onerror=window.pwned=1>"]}'],
  ['oversized', JSON.stringify({ version: 1, codes: [1], pad: 'x'.repeat(2000) })],
];

test('a damaged entry in the storage shows the defaults and breaks nothing', async ({ page }) => {
  const count = (await moduleCatalogue()).measures.length;
  for (const [what, entry] of Damaged) {
    const stored = typeof entry === 'function' ? entry(count) : entry;
    await page.goto('/');
    await page.evaluate((value) => localStorage.setItem('telvaro.favourites', value), stored);
    await openPage(page);
    await expect(bar(page), what).toHaveText(Defaults);
    await expect(controls(page).general, what).toHaveValue('3.28084');
  }
  expect(await page.evaluate(() => window.pwned)).toBeUndefined();
  await expect(page.locator('img[src="x"]')).toHaveCount(0);
});
