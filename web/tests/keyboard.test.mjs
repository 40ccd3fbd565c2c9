import { controls, expect, expectResult, openPage, test } from './fixtures.mjs';

// Presses Tab until the element with the id has the focus, checking on the way
// that each control reached shows where the focus is.
async function tabTo(page, id, limit = 120) {
  for (let k = 0; k < limit; ++k) {
    const focused = await page.evaluate(() => {
      const element = document.activeElement;
      const style = getComputedStyle(element);
      return {
        id: element.id,
        dataCode: element.dataset?.code,
        text: element.textContent.trim().slice(0, 20),
        outline: element === document.body || style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2,
      };
    });
    if (focused.id === id || (id.startsWith('code:') && focused.dataCode === id.slice(5))) {
      return;
    }
    if (k > 0) {
      expect(focused.outline, `a visible focus on ${focused.id || focused.text}`).toBe(true);
    }
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached ${id}`);
}

test('keyboard alone: a measure, both units, a value, the finder, a dialog and back', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  await expect(c.input).toBeFocused();

  await tabTo(page, 'code:2'); // 면적 in the measure panel
  await page.keyboard.press('Enter');
  await expect(c.title).toHaveText('면적');
  await expect(c.input).toBeFocused();
  await page.keyboard.type('3');

  await tabTo(page, 'ListBox1');
  await page.keyboard.press('Home');
  for (let k = 0; k < 20; ++k) {
    await page.keyboard.press('ArrowDown');
  }
  await expect(c.from.locator('option:checked')).toHaveText('평');
  await tabTo(page, 'ListBox2');
  await page.keyboard.press('Home');
  for (let k = 0; k < 6; ++k) {
    await page.keyboard.press('ArrowDown');
  }
  await expect(c.to.locator('option:checked')).toHaveText('m²');
  await expectResult(page, '9.917355', '9.9174E+000');
  await expect(c.to).toBeFocused();

  await tabTo(page, 'MenuSwapUnits');
  await page.keyboard.press('Space');
  await expect(c.from.locator('option:checked')).toHaveText('m²');
  await page.keyboard.press('Enter');
  await expect(c.from.locator('option:checked')).toHaveText('평');

  await page.keyboard.press('Control+K');
  await page.keyboard.insertText('ㄷㅂ');
  await page.keyboard.press('Enter');
  await expect(c.from.locator('option:checked')).toHaveText('단보');
  await expect(c.input).toBeFocused();

  await tabTo(page, 'N6');
  await page.keyboard.press('Enter');
  const dialog = page.getByRole('dialog', { name: '자주 사용하는 도량형 선택' });
  await expect(dialog).toBeVisible();
  await page.keyboard.press('ArrowDown'); // 면적
  await page.keyboard.press('Enter');
  await tabTo(page, 'OKBtn');
  await page.keyboard.press('Enter');
  await expect(dialog).toBeHidden();
  await expect(page.getByRole('region', { name: '선택 도량형' }).getByRole('button')).toHaveText(['면적']);
  await expect(c.input).toBeFocused();

  await tabTo(page, 'MenuMagnitude');
  await page.keyboard.press('Enter');
  await expect(page.getByRole('dialog')).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(page.getByRole('dialog')).toBeHidden();
  await expect(c.input).toBeFocused();
});
