// Every conversion has an address: reload, back and forward, a link pasted into
// another browser, ?q= from the address bar, the title, offline. Digits as
// telvaro-cli convert gives them.

import { controls, convert, expect, expectResult, measureButton, openPage, test } from './fixtures.mjs';

// What the page shows: the measure, both units, the value and the title.
async function expectShown(page, s) {
  const c = controls(page);
  await expect(c.title).toHaveText(s.caption);
  await expect(c.from.locator('option:checked')).toHaveText(s.from);
  await expect(c.to.locator('option:checked')).toHaveText(s.to);
  await expect(c.input).toHaveValue(s.value);
  if (s.general !== undefined) {
    await expect(c.general).toHaveValue(s.general);
  }
  if (s.title !== undefined) {
    await expect(page).toHaveTitle(s.title);
  }
}

// The parts of the page's address, decoded: the fragment's, and no query.
async function addressParts(page) {
  const url = new URL(page.url());
  expect(url.search, 'the query of the address').toBe('');
  return Object.fromEntries(new URLSearchParams(url.hash.slice(1)));
}

const historyLength = (page) => page.evaluate(() => history.length);

const Pyeong25 = { caption: '면적', from: '평', to: 'm²', value: '25', general: '82.64463', title: '25 평 = 82.64463 m² · Telvaro' };

test('the address and the title follow the conversion, and a reload brings it back', async ({ page }) => {
  const requested = [];
  page.on('request', (request) => requested.push(request.url()));
  await openPage(page);
  expect(await addressParts(page)).toEqual({ measure: '길이', from: 'm(meter)', to: 'ft(feet)', value: '1' });
  await expect(page).toHaveTitle('1 m(meter) = 3.28084 ft(feet) · Telvaro');
  await convert(page, '면적', '평', 'm²', '25');
  await expect.poll(() => addressParts(page)).toEqual({ measure: '면적', from: '평', to: 'm²', value: '25' });
  await expectShown(page, Pyeong25);
  await page.reload();
  await page.locator('html[data-ready="true"]').waitFor();
  await expectShown(page, Pyeong25);
  await expectResult(page, '82.64463', '8.2645E+001');
  // No result, no conversion in the title; the value stays in the address as typed.
  await controls(page).input.fill('12a');
  await expect(page).toHaveTitle('면적 · Telvaro 단위 환산');
  await expect.poll(() => addressParts(page)).toMatchObject({ value: '12a' });
  await page.reload();
  await page.locator('html[data-ready="true"]').waitFor();
  await expect(controls(page).input).toHaveValue('12a');
  await expect(controls(page).message).toHaveText("'12a' is not a valid floating point value.");
  // The conversion is in the fragment, which no request carries.
  expect(requested.filter((url) => /measure|value|%ED%8F%89/.test(url))).toEqual([]);
});

test('an address edited by hand shows what it names', async ({ page }) => {
  await openPage(page);
  await page.evaluate(() => {
    location.hash = '#measure=온도&from=화씨[℉]&to=섭씨[℃]&value=451';
  });
  await expectShown(page, { caption: '온도', from: '화씨[℉]', to: '섭씨[℃]', value: '451', general: '232.7778' });
  await page.goBack();
  await expectShown(page, { caption: '길이', from: 'm(meter)', to: 'ft(feet)', value: '1' });
});

test('typing replaces the entry; a measure or a unit makes a new one; back and forward bring each back', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  const start = await historyLength(page);
  await measureButton(page, '면적').click();
  await c.input.fill('');
  await c.input.pressSequentially('2500', { delay: 20 });
  await c.input.press('Backspace');
  await c.input.press('Backspace');
  await expect.poll(() => addressParts(page)).toMatchObject({ value: '25' });
  expect(await historyLength(page)).toBe(start + 1);
  await c.to.selectOption('ha');
  await expect.poll(() => addressParts(page)).toMatchObject({ to: 'ha' });
  await page.getByRole('button', { name: '단위 바꾸기' }).click();
  await expect.poll(() => addressParts(page)).toMatchObject({ from: 'ha', to: '평' });
  await c.input.fill('1');
  expect(await historyLength(page)).toBe(start + 3);

  const swapped = { caption: '면적', from: 'ha', to: '평', value: '1', general: '3025', title: '1 ha = 3025 평 · Telvaro' };
  const toHa = { caption: '면적', from: '평', to: 'ha', value: '25', general: '0.008264463' };
  const first = { caption: '길이', from: 'm(meter)', to: 'ft(feet)', value: '1', general: '3.28084', title: '1 m(meter) = 3.28084 ft(feet) · Telvaro' };
  await expectShown(page, swapped);
  await page.goBack();
  await expectShown(page, toHa);
  await page.goBack();
  await expectShown(page, Pyeong25);
  await page.goBack();
  await expectShown(page, first);
  await expect(measureButton(page, '길이')).toHaveAttribute('aria-pressed', 'true');
  await page.goForward();
  await expectShown(page, Pyeong25);
  await page.goForward();
  await page.goForward();
  await expectShown(page, swapped);
  // Going back and forth wrote no new entries.
  expect(await historyLength(page)).toBe(start + 3);
});

test('moving through a unit list with the arrow keys makes one entry; a unit picked after a pause its own', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  await measureButton(page, '면적').click();
  await c.input.fill('25');
  const start = await historyLength(page);
  // The desktop width shows the lists as lists: each arrow key selects the next row.
  await c.to.focus();
  for (let i = 0; i < 5; ++i) {
    await page.keyboard.press('ArrowDown');
  }
  await expect(c.to.locator('option:checked')).toHaveText('mile²');
  expect(await historyLength(page)).toBe(start + 1);
  await page.waitForTimeout(1600);
  await c.to.selectOption('ha');
  expect(await historyLength(page)).toBe(start + 2);
  await page.goBack();
  await expectShown(page, { caption: '면적', from: '평', to: 'mile²', value: '25' });
  await page.goBack();
  await expectShown(page, Pyeong25);
});

test('a long burst of typing, past what browsers let a page write, ends with its last value', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  const start = await historyLength(page);
  const typed = '1234567890'.repeat(9);
  await c.input.fill('');
  await c.input.pressSequentially(typed);
  await expect.poll(() => addressParts(page)).toMatchObject({ value: typed });
  expect(await historyLength(page)).toBe(start);
  await page.reload();
  await page.locator('html[data-ready="true"]').waitFor();
  await expect(c.input).toHaveValue(typed);
});

test('a choice in the finder makes one entry, whatever it sets', async ({ page }) => {
  await openPage(page);
  const start = await historyLength(page);
  await page.keyboard.press('Control+K');
  await page.getByRole('combobox', { name: '단위 찾기' }).fill('25평 m2');
  await page.keyboard.press('Enter');
  await expectShown(page, Pyeong25);
  expect(await historyLength(page)).toBe(start + 1);
  await page.goBack();
  await expectShown(page, { caption: '길이', from: 'm(meter)', to: 'ft(feet)', value: '1' });
});

test('"링크 복사" copies a link that opens the same conversion in another browser', async ({ page, context, browser }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await openPage(page);
  await convert(page, '온도', '화씨[℉]', '섭씨[℃]', '451');
  await page.getByRole('button', { name: '링크 복사', exact: true }).click();
  await expect(page.locator('#CopyStatus')).toHaveText('이 환산의 링크를 복사했습니다.');
  const link = await page.evaluate(() => navigator.clipboard.readText());
  expect(link).toBe(page.url());
  expect(new URLSearchParams(new URL(link).hash.slice(1)).get('from')).toBe('화씨[℉]');

  const other = await browser.newContext({ locale: 'ko-KR' });
  try {
    const pasted = await other.newPage();
    const errors = [];
    pasted.on('pageerror', (error) => errors.push(error.message));
    await pasted.goto(link);
    await pasted.locator('html[data-ready="true"]').waitFor();
    await expectShown(pasted, { caption: '온도', from: '화씨[℉]', to: '섭씨[℃]', value: '451', general: '232.7778', title: '451 화씨[℉] = 232.7778 섭씨[℃] · Telvaro' });
    expect(errors).toEqual([]);
  } finally {
    await other.close();
  }
});

// Links as people write them by hand or as older pages made them.
const Links = [
  // Spaces as "+", a unit label with a space, the value's own text.
  { path: '/#measure=길이&from=mile(US+survey)&to=km&value=26.2', shown: { caption: '길이', from: 'mile(US survey)', to: 'km', value: '26.2', general: '42.16489' } },
  // The measure by its list name or its code, as telvaro-cli takes it; "?" for "#".
  { path: '/#measure=열전달게수&from=W/m²-K&to=kcal/hr-m²-℃&value=1', shown: { caption: '열전달계수', from: 'W/m²-K', to: 'kcal/hr-m²-℃', value: '1' } },
  { path: '/?measure=12&from=psi&to=kPa', shown: { caption: '압력', from: 'psi', to: 'kPa', value: '1', general: '6.894757' } },
  // A unit the measure does not have: the partner of the other; neither: the everyday pair.
  { path: '/#measure=면적&from=평&to=nothing&value=3', shown: { caption: '면적', from: '평', to: 'm²', value: '3', general: '9.917355' } },
  { path: '/#measure=면적&from=nothing&to=m²&value=3', shown: { caption: '면적', from: '평', to: 'm²', value: '3' } },
  { path: '/#measure=온도&value=100', shown: { caption: '온도', from: '섭씨[℃]', to: '화씨[℉]', value: '100', general: '212' } },
  // A measure that does not exist: the page as it opens.
  { path: '/#measure=<b>x</b>&from=평&to=m²&value=3', shown: { caption: '길이', from: 'm(meter)', to: 'ft(feet)', value: '1' } },
];

test.describe('a link by names', () => {
  for (const link of Links) {
    test(link.path, async ({ page }) => {
      await openPage(page, link.path);
      await expectShown(page, link.shown);
      // The address now names what is shown, the way the page writes it.
      const parts = await addressParts(page);
      expect(parts).toEqual({ measure: link.shown.caption, from: link.shown.from, to: link.shown.to, value: link.shown.value });
    });
  }
});

// ?q= as the address bar sends it: the finder's first match chosen from the page
// as it opens (길이 m → ft, 1), its value converted.
const Queries = [
  { q: '25평 m2', shown: Pyeong25 },
  { q: '두 근', shown: { caption: '질량', from: '근', to: 'gram', value: '2', general: '1200', title: '2 근 = 1200 gram · Telvaro' } },
  { q: '451℉', shown: { caption: '온도', from: '화씨[℉]', to: '섭씨[℃]', value: '451', general: '232.7778' } },
  { q: 'psi to kPa', shown: { caption: '압력', from: 'psi', to: 'kPa', value: '1', general: '6.894757' } },
  // A unit of the measure shown that is the target already: its partner becomes the target.
  { q: '3 ft', shown: { caption: '길이', from: 'ft(feet)', to: 'km', value: '3', general: '0.0009144' } },
  { q: 'km', shown: { caption: '길이', from: 'km', to: 'ft(feet)', value: '1', general: '3280.84' } },
];

test.describe('?q= applies the finder\'s reading', () => {
  for (const { q, shown } of Queries) {
    test(q, async ({ page }) => {
      await openPage(page, `/?q=${encodeURIComponent(q)}`);
      await expectShown(page, shown);
      await expect(controls(page).input).toBeFocused();
      // The query gives way to the conversion's own address, so a reload keeps it.
      expect(await addressParts(page)).toEqual({ measure: shown.caption, from: shown.from, to: shown.to, value: shown.value });
    });
  }
});

test('choosing in the finder the unit that is the target already swaps in its partner', async ({ page }) => {
  await openPage(page);
  for (const [start, query, shown] of [
    [['면적', '평', 'm²', '3'], 'm2', { caption: '면적', from: 'm²', to: '평', value: '3', general: '0.9075' }],
    [['압력', 'psi', 'kPa', '100'], 'kpa', { caption: '압력', from: 'kPa', to: 'psi', value: '100', general: '14.50377' }],
  ]) {
    await convert(page, ...start);
    await page.keyboard.press('Control+K');
    await page.getByRole('combobox', { name: '단위 찾기' }).fill(query);
    await page.keyboard.press('Enter');
    await expectShown(page, shown);
  }
});

test('?q= that finds nothing, or is hostile, shows the finder with the text and runs nothing', async ({ page }) => {
  const finder = page.getByRole('dialog', { name: '단위 찾기' });
  for (const q of ['<img src=x onerror="window.pwned=1">', '"><script>window.pwned=1</script>', 'firefox']) {
    await openPage(page, `/?q=${encodeURIComponent(q)}`);
    await expect(finder).toBeVisible();
    await expect(finder.getByRole('combobox', { name: '단위 찾기' })).toHaveValue(q);
    await expect(finder.locator('#FindCount')).toHaveText(`"${q}"에 맞는 단위가 없습니다.`);
    await expect(page.locator('img[src="x"], body > script:not([src])')).toHaveCount(0);
    expect(await page.evaluate(() => window.pwned)).toBeUndefined();
    // Behind it, the page as it opens.
    await page.keyboard.press('Escape');
    await expectShown(page, { caption: '길이', from: 'm(meter)', to: 'ft(feet)', value: '1' });
  }
  // A hostile value in a link is text in the field, the message and the title.
  const value = '<img src=x onerror="window.pwned=1">';
  await openPage(page, `/#measure=면적&from=평&to=m²&value=${encodeURIComponent(value)}`);
  await expect(controls(page).input).toHaveValue(value);
  await expect(controls(page).message).toHaveText(`'${value}' is not a valid floating point value.`);
  await expect(page.locator('img[src="x"]')).toHaveCount(0);
  expect(await page.evaluate(() => window.pwned)).toBeUndefined();
});

test('a link and a query open offline after the first visit', async ({ page, context }) => {
  await openPage(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  const offline = await context.newPage();
  await openPage(offline, '/#measure=온도&from=화씨[℉]&to=섭씨[℃]&value=451');
  await expectShown(offline, { caption: '온도', from: '화씨[℉]', to: '섭씨[℃]', value: '451', general: '232.7778', title: '451 화씨[℉] = 232.7778 섭씨[℃] · Telvaro' });
  await openPage(offline, `/?q=${encodeURIComponent('25평 m2')}`);
  await expectShown(offline, Pyeong25);
  await offline.reload();
  await offline.locator('html[data-ready="true"]').waitFor();
  await expectShown(offline, Pyeong25);
  await offline.goBack();
  await expectShown(offline, { caption: '온도', from: '화씨[℉]', to: '섭씨[℃]', value: '451' });
});

test('"공유..." hands the text and the link to the share sheet, where the browser has one', async ({ page }) => {
  await openPage(page);
  // Debian's chromium on Linux has no share sheet: no command for it.
  if (!(await page.evaluate(() => typeof navigator.share === 'function'))) {
    await expect(page.getByRole('button', { name: '공유...' })).toHaveCount(0);
  }
  await page.addInitScript(() => {
    window.shared = [];
    Object.defineProperty(navigator, 'share', { value: async (data) => window.shared.push(data), configurable: true, writable: true });
    Object.defineProperty(navigator, 'canShare', { value: () => true, configurable: true, writable: true });
  });
  await openPage(page, '/?q=25평 m2');
  await page.getByRole('button', { name: '공유...', exact: true }).click();
  const shared = await page.evaluate(() => window.shared);
  expect(shared).toEqual([{ title: 'Telvaro', text: '25 평 = 82.64463 m²', url: page.url() }]);
  // Closing the sheet is no failure; a refusal says what to do instead.
  await page.evaluate(() => {
    navigator.share = async () => {
      throw new DOMException('closed', 'AbortError');
    };
  });
  await page.getByRole('button', { name: '공유...', exact: true }).click();
  await expect(page.locator('#CopyStatus')).toHaveText('');
  await page.evaluate(() => {
    navigator.share = async () => {
      throw new DOMException('no', 'NotAllowedError');
    };
  });
  await page.getByRole('button', { name: '공유...', exact: true }).click();
  await expect(page.locator('#CopyStatus')).toHaveText('공유하지 못했습니다. 링크 복사를 쓰세요.');
});
