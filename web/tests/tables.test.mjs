import { controls, convert, expect, expectResult, measureButton, openPage, test } from './fixtures.mjs';

function allUnits(page) {
  const dialog = page.getByRole('dialog', { name: '모든 단위로 환산' });
  return { dialog, rows: dialog.locator('tbody tr'), heading: dialog.locator('#HeadingLabel') };
}

test('every unit: the value in each unit of the measure, the target marked, a row chosen', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  await convert(page, '면적', '평', 'km²', '3');
  const units = await c.from.locator('option').allTextContents();
  await page.getByRole('button', { name: '모든 단위로 환산' }).click();
  const t = allUnits(page);
  await expect(t.dialog).toBeVisible();
  await expect(t.heading).toHaveText('3 평');
  await expect(t.rows).toHaveCount(units.length);
  await expect(t.rows.locator('td:nth-child(2)')).toHaveText(units);
  const m2 = t.rows.filter({ has: page.getByRole('button', { name: 'm²', exact: true }) });
  await expect(m2.locator('td.number')).toHaveText(['9.917355', '9.9174E+000']);
  const target = t.rows.filter({ hasText: '바꿀 단위' });
  await expect(target).toHaveCount(1);
  await expect(target.getByRole('button')).toHaveText('km²');
  await expect(target.getByRole('button')).toBeFocused();
  await m2.getByRole('button').click();
  await expect(t.dialog).toBeHidden();
  await expect(c.to.locator('option:checked')).toHaveText('m²');
  await expectResult(page, '9.917355', '9.9174E+000');
  await expect(c.input).toBeFocused();
});

test('every unit: an empty input lists the units alone; a bad value shows its message and no table', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  const t = allUnits(page);
  await measureButton(page, '온도').click();
  await c.input.fill('');
  await page.getByRole('button', { name: '모든 단위로 환산' }).click();
  await expect(t.heading).toHaveText('섭씨[℃]');
  await expect(t.rows).toHaveCount(4);
  await expect(t.rows.locator('td.number')).toHaveText(Array(8).fill(''));
  await page.getByRole('button', { name: '닫기' }).click();
  await expect(t.dialog).toBeHidden();
  await c.input.fill('abc');
  await page.getByRole('button', { name: '모든 단위로 환산' }).click();
  await expect(t.dialog).toBeHidden();
  await expect(c.message).toHaveText("'abc' is not a valid floating point value.");
});

test('the constants and prefix tables, switched by the button that names the other', async ({ page }) => {
  await openPage(page);
  const tables = await page.evaluate(async () => {
    // The module under the content-hashed name the page loads it by.
    const { default: create } = await import(document.querySelector('link[rel="modulepreload"]').href);
    return (await create()).referenceTables();
  });
  const { constants, prefixes } = tables;
  for (const [command, shown, other] of [
    ['상수 테이블', constants, prefixes],
    ['접두어 크기', prefixes, constants],
  ]) {
    await page.getByRole('button', { name: command }).click();
    const dialog = page.getByRole('dialog', { name: shown.title });
    await expect(dialog).toBeVisible();
    await expect(dialog.locator('tbody tr')).toHaveCount(shown.rows.length - 1);
    await expect(dialog.locator('tbody tr').first().locator('td')).toHaveText(shown.rows[1]);
    await expect(dialog.locator('tbody tr').last().locator('td')).toHaveText(shown.rows.at(-1));
    await dialog.getByRole('button', { name: other.title }).click();
    const switched = page.getByRole('dialog', { name: other.title });
    await expect(switched.locator('tbody tr')).toHaveCount(other.rows.length - 1);
    await expect(switched.getByRole('button', { name: shown.title })).toBeVisible();
    await switched.getByRole('button', { name: '복귀' }).click();
    await expect(switched).toBeHidden();
  }
  expect(constants.rows).toHaveLength(35);
  expect(prefixes.rows).toHaveLength(18);
});
