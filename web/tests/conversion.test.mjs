import { controls, convert, expect, expectResult, measureButton, openPage, test } from './fixtures.mjs';

// The same digits as telvaro-cli convert gives for these inputs.
const Flows = [
  { kind: 'linear', caption: '면적', from: '평', to: 'm²', value: '3', general: '9.917355', scientific: '9.9174E+000' },
  { kind: 'linear', caption: '압력', from: 'psi', to: 'kPa', value: '1', general: '6.894757', scientific: '6.8948E+000' },
  { kind: 'temperature', caption: '온도', from: '섭씨[℃]', to: '화씨[℉]', value: '100', general: '212', scientific: '2.1200E+002' },
  { kind: 'temperature', caption: '온도', from: '섭씨[℃]', to: '화씨[℉]', value: '-40', general: '-40', scientific: '-4.0000E+001' },
  { kind: 'vacuum', caption: '진공압력', from: 'mmHg.V', to: 'psia', value: '0', general: '14.6963', scientific: '1.4696E+001' },
  { kind: 'vacuum', caption: '진공압력', from: 'mmHg.V', to: 'psia', value: '760', general: '0', scientific: '0.0000E+000' },
];

test.describe('a conversion of each kind', () => {
  for (const flow of Flows) {
    test(`${flow.kind}: ${flow.value} ${flow.from} → ${flow.to}`, async ({ page }) => {
      await openPage(page);
      await convert(page, flow.caption, flow.from, flow.to, flow.value);
      await expect(controls(page).title).toHaveText(flow.caption);
      await expectResult(page, flow.general, flow.scientific);
    });
  }
});

test('the page opens on length with "1" converted from m to ft, the input focused', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  await expect(c.title).toHaveText('길이');
  await expect(c.input).toHaveValue('1');
  await expect(c.input).toBeFocused();
  await expect(c.from.locator('option:checked')).toHaveText('m(meter)');
  await expect(c.to.locator('option:checked')).toHaveText('ft(feet)');
  await expectResult(page, '3.28084', '3.2808E+000');
});

test('converts as each character is typed, and again on Enter with the text selected', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  await measureButton(page, '면적').click();
  await c.from.selectOption('평');
  await c.to.selectOption('m²');
  await c.input.fill('');
  await c.input.pressSequentially('3');
  await expectResult(page, '9.917355', '9.9174E+000');
  await c.input.pressSequentially('0');
  await expectResult(page, '99.17355', '9.9174E+001');
  await c.input.press('Enter');
  await expectResult(page, '99.17355', '9.9174E+001');
  const selected = await c.input.evaluate((input) => input.value.slice(input.selectionStart, input.selectionEnd));
  expect(selected).toBe('30');
});

// The everyday pair of each measure, from the catalogue, and the CLI's digits for it.
const EverydayPairs = [
  { caption: '온도', from: '섭씨[℃]', to: '화씨[℉]', general: '212', scientific: '2.1200E+002' },
  { caption: '면적', from: '평', to: 'm²', general: '330.5785', scientific: '3.3058E+002' },
  { caption: '압력', from: 'psi', to: 'kPa', general: '689.4757', scientific: '6.8948E+002' },
  { caption: '길이', from: 'm(meter)', to: 'ft(feet)', general: '328.084', scientific: '3.2808E+002' },
];

test('choosing a measure selects its everyday pair and converts the value there', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  await c.input.fill('100');
  await measureButton(page, '온도').click();
  await expect(c.title).toHaveText('온도');
  await expect(c.from.locator('option')).toHaveText(['섭씨[℃]', '화씨[℉]', '절대[K]', '랭킨[R]']);
  await expect(c.input).toBeFocused();
  await expect(measureButton(page, '온도')).toHaveAttribute('aria-pressed', 'true');
  for (const pair of EverydayPairs) {
    await measureButton(page, pair.caption).click();
    await expect(c.from.locator('option:checked'), pair.caption).toHaveText(pair.from);
    await expect(c.to.locator('option:checked'), pair.caption).toHaveText(pair.to);
    await expectResult(page, pair.general, pair.scientific);
  }
});

test('a value that is no number clears both results and shows the message in a polite live region', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  await convert(page, '면적', '평', 'm²', '3');
  await expectResult(page, '9.917355', '9.9174E+000');
  await expect(c.message).toHaveAttribute('aria-live', 'polite');
  for (const [value, message] of [
    ['12a', "'12a' is not a valid floating point value."],
    // "1,000" reads as the finder reads it (phone.test.mjs); separators out of place do not.
    ['1,00', "'1,00' is not a valid floating point value."],
    ['  ', "'  ' is not a valid floating point value."],
  ]) {
    await c.input.fill(value);
    await expectResult(page, '', '');
    await expect(c.message).toHaveText(message);
    await expect(c.input).toHaveAttribute('aria-invalid', 'true');
  }
  await c.input.fill('1e99999');
  await expectResult(page, '', '');
  await expect(c.message).not.toBeEmpty();
  await c.input.fill('3');
  await expectResult(page, '9.917355', '9.9174E+000');
  await expect(c.message).toBeEmpty();
  await expect(c.input).not.toHaveAttribute('aria-invalid');
});

test('an empty input clears both results and shows no message, for every kind', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  for (const caption of ['길이', '온도', '진공압력']) {
    await measureButton(page, caption).click();
    await c.input.fill('5');
    await expect(c.general).not.toHaveValue('');
    await c.input.fill('');
    await expectResult(page, '', '');
    await expect(c.message).toBeEmpty();
  }
});

test('a favourites button shows its measure as the measure panel does', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  await page.getByRole('region', { name: '선택 도량형' }).getByRole('button', { name: '압력', exact: true }).click();
  await expect(c.title).toHaveText('압력');
  const fromFavourite = await c.from.locator('option').allTextContents();
  await measureButton(page, '압력').click();
  expect(await c.from.locator('option').allTextContents()).toEqual(fromFavourite);
  expect(fromFavourite).toContain('psi');
});
