import { controls, convert, expect, expectResult, openPage, test } from './fixtures.mjs';

function finder(page) {
  const dialog = page.getByRole('dialog', { name: '단위 찾기' });
  return {
    dialog,
    box: dialog.getByRole('combobox', { name: '단위 찾기' }),
    matches: dialog.getByRole('listbox', { name: '찾은 단위' }).getByRole('option'),
  };
}

// Types the query into the finder, opened by Ctrl+K, and chooses its first match
// with Enter.
async function chooseFirstMatch(page, f, query, firstShown) {
  await page.keyboard.press('Control+K');
  await f.box.fill(query);
  if (firstShown) {
    await expect(f.matches.first()).toHaveText(firstShown);
    await expect(f.matches.first()).toHaveAttribute('aria-selected', 'true');
  }
  await f.box.press('Enter');
  await expect(f.dialog).toBeHidden();
}

// What the page shows after a match was chosen: the measure, both units and the value.
async function expectChosen(c, q) {
  await expect(c.title).toHaveText(q.title);
  await expect(c.from.locator('option:checked')).toHaveText(q.from);
  await expect(c.to.locator('option:checked')).toHaveText(q.to);
  await expect(c.input).toHaveValue(q.value);
}

test('the finder opens from its button, from "/" and from Ctrl+K, and Escape closes it', async ({ page }) => {
  await openPage(page);
  const f = finder(page);
  const c = controls(page);
  const ways = [
    () => page.getByRole('button', { name: '단위 찾기' }).click(),
    async () => {
      await page.getByRole('button', { name: '단위 바꾸기' }).focus();
      await page.keyboard.press('/');
    },
    () => page.keyboard.press('Control+K'),
  ];
  for (const open of ways) {
    await open();
    await expect(f.dialog).toBeVisible();
    await expect(f.box).toBeFocused();
    await expect(f.box).toHaveValue('');
    await page.keyboard.press('Escape');
    await expect(f.dialog).toBeHidden();
    await expect(c.input).toBeFocused();
  }
  // "/" typed into the value is typing, not the finder.
  await c.input.fill('');
  await c.input.press('/');
  await expect(f.dialog).toBeHidden();
  await expect(c.input).toHaveValue('/');
});

// Each query's first match, as telvaro-cli find lists it, and what choosing it shows
// (from 길이, where the page starts: a unit of another measure takes its partner).
const Queries = [
  { query: '평', first: '면적 › 평', title: '면적', from: '평', to: 'm²' },
  { query: 'ㄷㅂ', first: '면적 › 단보', title: '면적', from: '단보', to: 'm²' },
  { query: 'pyeong', first: '면적 › 평', title: '면적', from: '평', to: 'm²' },
  { query: 'sq ft', first: '면적 › ft²', title: '면적', from: 'ft²', to: 'm²' },
  { query: 'celsius', first: '온도 › 섭씨[℃]', title: '온도', from: '섭씨[℃]', to: '화씨[℉]' },
  { query: 'psi to kPa', first: '압력 › psi → kPa', title: '압력', from: 'psi', to: 'kPa' },
  { query: '평 m2', first: '면적 › 평 → m²', title: '면적', from: '평', to: 'm²', general: '9.917355', scientific: '9.9174E+000' },
];

test.describe('the finder chooses what it found', () => {
  for (const q of Queries) {
    test(`"${q.query}"`, async ({ page }) => {
      await openPage(page);
      const f = finder(page);
      const c = controls(page);
      await c.input.fill('3');
      await chooseFirstMatch(page, f, q.query, q.first);
      await expectChosen(c, { ...q, value: '3' });
      await expect(c.input).toBeFocused();
      if (q.general) {
        await expectResult(page, q.general, q.scientific);
      }
    });
  }
});

test('arrow keys move through the matches and a click chooses one', async ({ page }) => {
  await openPage(page);
  const f = finder(page);
  await page.getByRole('button', { name: '단위 바꾸기' }).focus();
  await page.keyboard.press('/');
  await f.box.fill('평');
  const count = await f.matches.count();
  expect(count).toBeGreaterThan(2);
  await f.box.press('ArrowDown');
  await expect(f.matches.nth(1)).toHaveAttribute('aria-selected', 'true');
  await expect(f.matches.first()).toHaveAttribute('aria-selected', 'false');
  const id = await f.matches.nth(1).getAttribute('id');
  await expect(f.box).toHaveAttribute('aria-activedescendant', id);
  await f.box.press('ArrowUp');
  await f.box.press('ArrowUp');
  await expect(f.matches.first()).toHaveAttribute('aria-selected', 'true');
  const second = await f.matches.nth(1).textContent();
  await f.matches.nth(1).click();
  await expect(f.dialog).toBeHidden();
  const [caption, label] = second.split(' › ');
  await expect(controls(page).title).toHaveText(caption);
  await expect(controls(page).from.locator('option:checked')).toHaveText(label);
});

test('a syllable still being composed by the input method already finds', async ({ page }) => {
  await openPage(page);
  const f = finder(page);
  await page.keyboard.press('Control+K');
  const cdp = await page.context().newCDPSession(page);
  // "단" being typed: ㄷ, then 다, then 단, never committed.
  for (const text of ['ㄷ', '다', '단']) {
    await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
  }
  await expect(f.box).toHaveValue('단');
  await expect(f.matches.filter({ hasText: '면적 › 단보' })).toHaveCount(1);
  // Committing it and going on with 보 keeps finding.
  await cdp.send('Input.insertText', { text: '단' });
  await cdp.send('Input.imeSetComposition', { text: 'ㅂ', selectionStart: 1, selectionEnd: 1 });
  await expect(f.box).toHaveValue('단ㅂ');
  await cdp.send('Input.imeSetComposition', { text: '보', selectionStart: 1, selectionEnd: 1 });
  await expect(f.matches.first()).toHaveText('면적 › 단보');
});

test('a hostile query is shown as text and runs nothing', async ({ page }) => {
  await openPage(page);
  const f = finder(page);
  const hostile = '<img src=x onerror="window.pwned=1">';
  await page.keyboard.press('Control+K');
  await f.box.fill(hostile);
  await expect(f.dialog.locator('#FindCount')).toHaveText(`"${hostile}"에 맞는 단위가 없습니다.`);
  await expect(page.locator('img[src="x"]')).toHaveCount(0);
  expect(await page.evaluate(() => window.pwned)).toBeUndefined();
});

// A query that carries a value ("25평"): choosing its match puts the value into the
// input and converts it at once. Digits as telvaro-cli convert gives them for the
// same measure, rows and value.
const ValueQueries = [
  { query: '25평 m2', title: '면적', from: '평', to: 'm²', value: '25', general: '82.64463', scientific: '8.2645E+001' },
  { query: '두 근', title: '질량', from: '근', to: 'gram', value: '2', general: '1200', scientific: '1.2000E+003' },
  { query: '451℉', title: '온도', from: '화씨[℉]', to: '섭씨[℃]', value: '451', general: '232.7778', scientific: '2.3278E+002' },
];

test.describe('a value typed with the unit is converted when its match is chosen', () => {
  for (const q of ValueQueries) {
    test(`"${q.query}"`, async ({ page }) => {
      await openPage(page);
      const f = finder(page);
      const c = controls(page);
      await c.input.fill('3');
      await chooseFirstMatch(page, f, q.query);
      await expectChosen(c, q);
      await expect(c.input).toBeFocused();
      await expectResult(page, q.general, q.scientific);
    });
  }
});

// Within the measure shown, a unit sets only the source and the target the user
// chose stays; a pair sets both; a unit of another measure takes that measure's
// usual partner as the target.
const KeepTarget = [
  { start: ['면적', '단보', 'm²', '3'], query: '평', title: '면적', from: '평', to: 'm²', value: '3', general: '9.917355' },
  { start: ['면적', '단보', 'm²', '3'], query: '25평', title: '면적', from: '평', to: 'm²', value: '25', general: '82.64463' },
  { start: ['질량', 'μg', 'kg', '1'], query: '두 근', title: '질량', from: '근', to: 'kg', value: '2', general: '1.2' },
  { start: ['면적', '단보', 'km²', '3'], query: '평 m2', title: '면적', from: '평', to: 'm²', value: '3', general: '9.917355' },
  { start: ['면적', '평', 'm²', '3'], query: 'km', title: '길이', from: 'km', to: 'mile', value: '3', general: '1.864114' },
  { start: ['길이', 'm(meter)', 'ft(feet)', '1'], query: '25평', title: '면적', from: '평', to: 'm²', value: '25', general: '82.64463' },
  { start: ['길이', 'm(meter)', 'ft(feet)', '1'], query: '3돈', title: '질량', from: '돈', to: 'gram', value: '3', general: '11.25' },
  { start: ['길이', 'm(meter)', 'ft(feet)', '1'], query: '300psi', title: '압력', from: 'psi', to: 'kPa', value: '300', general: '2068.427' },
  { start: ['면적', '평', '단보', '1'], query: '26.2 mile', title: '길이', from: 'mile', to: 'km', value: '26.2', general: '42.16481' },
];

test.describe('the finder keeps the target the user chose, or takes another measure\'s partner', () => {
  for (const q of KeepTarget) {
    test(`"${q.query}" from ${q.start.join(' ')}`, async ({ page }) => {
      await openPage(page);
      const f = finder(page);
      const c = controls(page);
      await convert(page, ...q.start);
      await chooseFirstMatch(page, f, q.query);
      await expectChosen(c, q);
      await expect(c.general).toHaveValue(q.general);
    });
  }
});

test('the finder shows what to type, and a screen reader hears it with the box', async ({ page }) => {
  await openPage(page);
  const f = finder(page);
  await page.keyboard.press('Control+K');
  const example = '예: 25평 m2 · ㄷㅂ · psi kPa';
  await expect(f.dialog.getByText(example, { exact: true })).toBeVisible();
  await f.box.fill('25');
  await expect(f.dialog.getByText(example, { exact: true })).toBeVisible();
  // The accessibility tree gives the box its name and the example first in its description.
  const cdp = await page.context().newCDPSession(page);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const field = nodes.find((node) => node.role?.value === 'combobox' && node.name?.value === '단위 찾기');
  expect(field, 'the finder\'s box in the accessibility tree').toBeTruthy();
  expect(field.description?.value).toMatch(new RegExp(`^${example}\\s`));
});
