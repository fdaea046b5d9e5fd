#!/usr/bin/env node
// The demo site (`spokewise new --demo`) published and opened from disk in headless Chromium at the
// widths of its three layouts: a desktop window (1280 px), a tablet (768 px) and a phone (375 px,
// with touch). On every page and at every width the menu's box must stand where that layout
// placed it, the trigger and, once opened, every item wholly inside the window, which does not
// scroll sideways; on the phone a
// tap opens the menu. Every link between the pages must lead to a page that was published, and
// a link to a bookmark to an anchor of that name on its page.
//
//   node site_layouts.js --program spokewise --make-project e2e_make_project --browser chromium --work DIR
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { fileURLToPath } = require('node:url');

const { Checks, main, openPage, publish, settle } = require('./browser_support');

// Where the demo places its menu in each layout (host/project/DefaultProject.cpp).
const WIDTHS = [
  { name: 'desktop', width: 1280, box: { left: 440, top: 260 }, touch: false },
  { name: 'tablet', width: 768, box: { left: 348, top: 240 }, touch: false },
  { name: 'phone', width: 375, box: { left: 151, top: 220 }, touch: true },
];
const PAGES = ['index.html', 'about.html', 'guide.html'];

const CASES = WIDTHS.map((layout) => ({ name: `the demo site at ${layout.width} px (${layout.name})`, layout }));

async function checkPage(browser, checks, pagePath, layout) {
  const page = await openPage(browser, checks, pagePath, {
    viewport: { width: layout.width, height: 800 },
    hasTouch: layout.touch,
    isMobile: layout.touch,
  });
  const name = path.basename(pagePath);
  const box = await page.locator('.spokewise-element').first().boundingBox();
  checks.that(box && box.x === layout.box.left && box.y === layout.box.top,
              `${name}: the menu's box is at (${box && box.x}, ${box && box.y}), not at the ${layout.name} layout's ` +
              `(${layout.box.left}, ${layout.box.top})`);
  const trigger = page.locator('.menu-trigger').first();
  const triggerBox = await trigger.boundingBox();
  checks.that(triggerBox.x >= 0 && triggerBox.x + triggerBox.width <= layout.width, `${name}: the trigger is off screen`);
  if (layout.touch) await trigger.tap();
  else await trigger.click();
  await settle(page);
  const buttons = page.locator('.spokewise-element .button');
  checks.that((await buttons.first().getAttribute('class')).includes('open'), `${name}: the menu did not open`);
  for (let i = 0; i < (await buttons.count()); ++i) {
    const b = await buttons.nth(i).boundingBox();
    checks.that(b.x >= 0 && b.x + b.width <= layout.width && b.y >= 0,
                `${name}: item ${i + 1} (${b.x} to ${b.x + b.width}, from y ${b.y}) is not wholly on screen`);
  }
  const scrollWidth = await page.evaluate(() => document.documentElement.scrollWidth);
  checks.that(scrollWidth <= layout.width, `${name}: the open menu makes the page ${scrollWidth} px wide`);
  const links = await page.$$eval('.spokewise-element a.button', (anchors) => anchors.map((a) => a.href));
  await page.close();
  return links;
}

async function checkLink(browser, checks, from, href) {
  if (!href.startsWith('file:')) return;
  const url = new URL(href);
  const file = fileURLToPath(url);
  checks.that(fs.existsSync(file), `${from}: the link ${href} leads to no published page`);
  if (!url.hash || !fs.existsSync(file)) return;
  const page = await browser.newPage();
  await page.goto(href);
  const id = decodeURIComponent(url.hash.slice(1));
  checks.that((await page.locator(`[id="${id}"]`).count()) === 1, `${from}: ${path.basename(file)} has no anchor ${id}`);
  await page.close();
}

main(CASES, async (browser, options, testCase, number) => {
  const checks = new Checks();
  const home = publish(options, checks, `layouts-${number}`, 'demo');
  for (const name of PAGES) {
    const pagePath = path.join(path.dirname(home), name);
    checks.that(fs.existsSync(pagePath), `${name} was not published`);
    const links = await checkPage(browser, checks, pagePath, testCase.layout);
    for (const href of links) await checkLink(browser, checks, name, href);
  }
  return checks.failures;
});
