#!/usr/bin/env node
// The demo site (`spokewise new --demo`) published and opened from disk in headless Chromium at the
// widths of its three layouts: a desktop window (1280 px), a tablet (768 px) and a phone (375 px,
// with touch). On every page and at every width the menu's box must stand where that layout
// placed it, the trigger and, once opened, every item wholly inside the window, which does not
// scroll sideways; on the phone a
// tap opens the menu. Every link between the pages must lead to a page that was published, and
// a link to a bookmark to an anchor of that name on its page.
//
// Each page is audited as it reaches a visitor: axe-core with the WCAG and best-practice rules at
// every width, closed, reports nothing; html-validate with its recommended rules reports
// nothing; every picture has its size and alternative text; the Tab key reaches what the page
// offers in reading order (top to bottom, then left to right); on the phone the texts and the
// picture follow each other down the page without a gap; and no script the page loads is a
// release with a published vulnerability.
//
//   node site_layouts.js --program spokewise --make-project e2e_make_project --browser chromium --work DIR
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { fileURLToPath } = require('node:url');

const { Checks, main, openPage, publish, settle } = require('./browser_support');

const TOOLS = path.resolve(__dirname, '../../tools/node_modules');
const AXE = path.join(TOOLS, 'axe-core/axe.min.js');
const { HtmlValidate } = require(path.join(TOOLS, 'html-validate'));
const AXE_RULES = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];

// Script library releases with published vulnerabilities: every jQuery before 3.5.0.
const VULNERABLE = [
  { library: /jQuery v(\d+)\.(\d+)\.(\d+)/, fixedIn: [3, 5, 0], advisories: 'CVE-2015-9251, CVE-2019-11358, CVE-2020-11022, CVE-2020-11023' },
];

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
  const fresh = await openPage(browser, checks, pagePath, {
    viewport: { width: layout.width, height: 800 }, hasTouch: layout.touch, isMobile: layout.touch });
  await checkAccess(fresh, checks, name, layout);
  if (layout.touch) await checkColumn(fresh, checks, name);
  await fresh.close();
  return links;
}

// The phone's column: each text as tall as it reads, and the texts and pictures one under the
// other with neither an overlap nor more room between them than the demo leaves (20 px).
async function checkColumn(page, checks, name) {
  // A text ends where its words do, whatever its box.
  const boxes = await page.$$eval('.spokewise-text, .spokewise-image', (found) => found.map((box) => {
    const at = box.getBoundingClientRect();
    const words = document.createRange();
    words.selectNodeContents(box);
    const end = box.classList.contains('spokewise-text') ? words.getBoundingClientRect().bottom : at.bottom;
    return { id: box.id, top: at.top + window.scrollY, bottom: end + window.scrollY, overflows: end > at.bottom + 1 };
  }));
  boxes.sort((a, b) => a.top - b.top);
  for (const box of boxes) checks.that(!box.overflows, `${name}: the text of ${box.id} runs out of its box on a phone`);
  for (let i = 1; i < boxes.length; ++i) {
    const room = boxes[i].top - boxes[i - 1].bottom;
    checks.that(room >= 0 && room <= 20, `${name}: ${room} px between ${boxes[i - 1].id} and ${boxes[i].id} on a phone`);
  }
}

// What the page says of itself, whatever the width: valid markup and only safe scripts.
async function checkMarkup(checks, pagePath) {
  const name = path.basename(pagePath);
  const html = fs.readFileSync(pagePath, 'utf8');
  const report = await new HtmlValidate({ extends: ['html-validate:recommended'] }).validateString(html, name);
  for (const result of report.results)
    for (const message of result.messages) checks.that(false, `${name}: html-validate ${message.ruleId} at line ${message.line}: ${message.message}`);
  for (const [, src] of html.matchAll(/<script src="([^"]*)"/g)) {
    const script = fs.readFileSync(path.join(path.dirname(pagePath), src), 'utf8').slice(0, 400);
    for (const known of VULNERABLE) {
      const found = script.match(known.library);
      if (!found) continue;
      const version = found.slice(1).map(Number);
      const older = version.findIndex((part, i) => part !== known.fixedIn[i]);
      checks.that(older < 0 || version[older] > known.fixedIn[older], `${name}: ${src} is ${found[0]}, which has ${known.advisories}`);
    }
  }
}

// The page in the window: the audit, the pictures, and the order the Tab key follows.
async function checkAccess(page, checks, name, layout) {
  await page.addScriptTag({ path: AXE });
  const results = await page.evaluate((tags) => axe.run(document, { runOnly: { type: 'tag', values: tags } }), AXE_RULES);
  for (const violation of results.violations) {
    const targets = violation.nodes.map((node) => node.target.join(' ')).join('; ');
    checks.that(false, `${name} at ${layout.width} px: axe-core ${violation.id} (${violation.help}) at ${targets}`);
  }
  const pictures = await page.$$eval('img', (images) => images.map((image) => ({
    src: image.getAttribute('src'), sized: image.hasAttribute('width') && image.hasAttribute('height'),
    alt: image.getAttribute('alt') })));
  for (const picture of pictures) {
    checks.that(picture.sized, `${name}: the picture ${picture.src} has no width and height`);
    checks.that(picture.alt !== null, `${name}: the picture ${picture.src} has no alternative text`);
  }
  const tabbed = [];
  for (let step = 0; step < 20; ++step) {
    await page.keyboard.press('Tab');
    const at = await page.evaluate(() => {
      const focused = document.activeElement;
      if (!focused || focused === document.body) return null;
      const box = focused.getBoundingClientRect();
      return { top: Math.round(box.top + window.scrollY), left: Math.round(box.left + window.scrollX), what: focused.outerHTML.slice(0, 60) };
    });
    if (!at || tabbed.some((seen) => seen.what === at.what)) break;
    tabbed.push(at);
  }
  checks.that(tabbed.length > 0, `${name}: the Tab key reaches nothing`);
  // The reading order is the Desktop layout's.
  for (let i = 1; layout.name === 'desktop' && i < tabbed.length; ++i) {
    const [before, after] = [tabbed[i - 1], tabbed[i]];
    checks.that(before.top < after.top || (before.top === after.top && before.left <= after.left),
                `${name} at ${layout.width} px: Tab goes from ${before.what} to ${after.what}, against the reading order`);
  }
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
    if (testCase.layout.name === 'desktop') await checkMarkup(checks, pagePath);
    const links = await checkPage(browser, checks, pagePath, testCase.layout);
    for (const href of links) await checkLink(browser, checks, name, href);
  }
  return checks.failures;
});
