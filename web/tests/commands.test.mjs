import { controls, convert, expect, expectResult, openPage, test } from './fixtures.mjs';

test('swap exchanges the two units and converts; twice gives the first result back', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  await convert(page, '면적', '평', 'm²', '3');
  await page.getByRole('button', { name: '단위 바꾸기' }).click();
  await expect(c.from.locator('option:checked')).toHaveText('m²');
  await expect(c.to.locator('option:checked')).toHaveText('평');
  await expectResult(page, '0.9075', '9.0750E-001');
  await page.getByRole('button', { name: '단위 바꾸기' }).click();
  await expectResult(page, '9.917355', '9.9174E+000');
});

test('each result is copied in one tap; nothing to copy leaves the clipboard alone', async ({ page, context }) => {
  await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  await openPage(page);
  const c = controls(page);
  await convert(page, '면적', '평', 'm²', '3');
  const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
  await page.getByRole('button', { name: '일반 표기 복사' }).click();
  await expect.poll(clipboard).toBe('9.917355');
  await expect(page.locator('#CopyStatus')).toContainText('9.917355');
  await page.getByRole('button', { name: '과학 표기 복사' }).click();
  await expect.poll(clipboard).toBe('9.9174E+000');
  await c.input.fill('');
  await page.getByRole('button', { name: '일반 표기 복사' }).click();
  await expect(page.locator('#CopyStatus')).toHaveText('복사할 값이 없습니다.');
  expect(await clipboard()).toBe('9.9174E+000');
});
