import AxeBuilder from '@axe-core/playwright';
import { controls, expect, measureButton, moduleCatalogue, openPage, test } from './fixtures.mjs';

async function seriousFindings(page) {
  const results = await new AxeBuilder({ page }).analyze();
  return results.violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .map((violation) => `${violation.id}: ${violation.help} (${violation.nodes.map((node) => node.target.join(' ')).join(', ')})`);
}

for (const [viewport, scheme] of [
  [{ width: 360, height: 740 }, 'light'],
  [{ width: 1280, height: 800 }, 'light'],
  [{ width: 360, height: 740 }, 'dark'],
  [{ width: 1280, height: 800 }, 'dark'],
]) {
  const mode = scheme === 'dark' ? ' in dark mode' : '';
  test(`axe finds nothing serious at ${viewport.width}×${viewport.height}${mode}: the page, each dialog, the help`, async ({ page }) => {
    test.slow(); // eight scans, each of a whole page
    await page.emulateMedia({ colorScheme: scheme });
    await page.setViewportSize(viewport);
    await openPage(page);
    expect(await seriousFindings(page), 'the page').toEqual([]);
    // An error shown inline
    await controls(page).input.fill('abc');
    expect(await seriousFindings(page), 'the page with an error').toEqual([]);
    await controls(page).input.fill('3');
    for (const [command, then] of [
      ['단위 찾기', () => page.getByRole('combobox', { name: '단위 찾기' }).fill('평')],
      ['환경 설정...', () => page.getByRole('button', { name: '선택', exact: true }).click()],
      ['모든 단위로 환산'],
      ['상수 테이블'],
      ['접두어 크기'],
    ]) {
      await page.getByRole('button', { name: command }).click();
      if (then) {
        await then();
      }
      expect(await seriousFindings(page), command).toEqual([]);
      await page.keyboard.press('Escape');
    }
    await page.goto('/help.html');
    expect(await seriousFindings(page), 'the help page').toEqual([]);
  });
}

test('the controls carry the names of the desktop window', async ({ page }) => {
  await openPage(page);
  const c = controls(page);
  for (const control of [c.input, c.general, c.scientific]) {
    await expect(control).toBeVisible();
  }
  for (const [name, options] of [
    ['변환전의 단위', c.from],
    ['변환후의 단위', c.to],
  ]) {
    await expect(page.getByRole('combobox', { name }).or(page.getByRole('listbox', { name }))).toBeVisible();
    await expect(options.locator('option').first()).toHaveText('nm');
  }
  await expect(page.getByRole('region', { name: '선택 도량형' })).toBeVisible();
  for (const name of ['단위 바꾸기', '모든 단위로 환산', '상수 테이블', '접두어 크기', '단위 찾기', '환경 설정...', '일반 표기 복사', '과학 표기 복사']) {
    await expect(page.getByRole('button', { name, exact: true })).toBeVisible();
  }
  await expect(page.getByRole('link', { name: '도움말', exact: true })).toBeVisible();
  await page.keyboard.press('Control+K');
  await expect(page.getByRole('combobox', { name: '단위 찾기', exact: true })).toBeFocused();
  await page.keyboard.press('Escape');

  // Every measure button in five groups, each named by its caption.
  const groups = page.getByRole('region', { name: '도량형 선택' }).getByRole('region');
  await expect(groups).toHaveCount(5);
  await expect(groups.getByRole('button')).toHaveCount((await moduleCatalogue()).measures.length);
  await expect(groups.first()).toHaveAccessibleName('기본 및 자주 사용하는 도량형');
  await expect(groups.first().getByRole('button').first()).toHaveAccessibleName('길이');
  await expect(measureButton(page, '진공압력')).toBeVisible();
  await expect(page.locator('#About')).toHaveText(/^Telvaro 버전 1\.\d+/);
});
