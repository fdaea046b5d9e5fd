#!/usr/bin/env node
// The published menus used by keyboard, screen reader and with reduced motion, in headless
// Chromium. Each case publishes a project (see browser_support.js) and then:
//
// - walk: a table of steps, each a key press or a click, after which the test checks every
//   menu of the page: its "open" classes, the trigger's role, name and aria-expanded in the
//   browser's own accessibility tree, the items hidden from that tree and out of the tab order
//   while closed, where the focus is and, after a key, that its ring shows;
// - audit: axe-core on the page closed, opened by mouse, and opened by keyboard with the focus
//   on an item, with no serious or critical violation allowed;
// - motion: with the page's reduced-motion preference emulated, zero transition duration and
//   delay on every button and icon bar, and a click that opens the menu at once.
//
//   node menu_access.js --program spokewise --make-project e2e_make_project --browser chromium --work DIR
'use strict';

const path = require('node:path');

const { Checks, main, openPage, publish, settle } = require('./browser_support');

const AXE = path.resolve(__dirname, '../../tools/node_modules/axe-core/axe.min.js');

// Far from every menu of these pages.
const OUTSIDE = { x: 20, y: 20 };

// A step: what is done, then how the page must be. `act` is "press KEY" (a Playwright key,
// such as Shift+Tab), "click trigger M", "click item M K" or "click outside"; `open` holds the
// state of every menu of the page in order; `focus` is "trigger M", "item M K" or "body";
// `hash`, when given, is the location's fragment after the step.
function step(act, focus, ...open) {
  return { act, focus, open };
}
function followed(act, focus, hash, ...open) {
  return { act, focus, open, hash };
}

const FIVE_ITEMS = { items: 5, duration: 100 };

const WALKS = [
  {
    name: 'keyboard walk: Tab, Enter, arrows along the arc, Home, End, Escape, Tab out',
    elements: [FIVE_ITEMS],
    steps: [
      step('press Tab', 'trigger 1', false),
      step('press Enter', 'item 1 1', true),
      step('press ArrowRight', 'item 1 2', true),
      step('press ArrowDown', 'item 1 3', true),
      step('press ArrowUp', 'item 1 2', true),
      step('press ArrowLeft', 'item 1 1', true),
      step('press ArrowLeft', 'item 1 5', true),
      step('press ArrowRight', 'item 1 1', true),
      step('press End', 'item 1 5', true),
      step('press Home', 'item 1 1', true),
      step('press Escape', 'trigger 1', false),
      step('press Escape', 'trigger 1', false),
      step('press Space', 'item 1 1', true),
      step('press Shift+Tab', 'body', false),
      step('press Tab', 'trigger 1', false),
      step('press Space', 'item 1 1', true),
      step('press Tab', 'item 1 2', true),
      step('press Tab', 'item 1 3', true),
      step('press Tab', 'item 1 4', true),
      step('press Tab', 'item 1 5', true),
      step('press Tab', 'trigger 1', true),
      step('press ArrowLeft', 'item 1 5', true),
      step('press Shift+Tab', 'item 1 4', true),
      step('press Shift+Tab', 'item 1 3', true),
      followed('press Enter', 'trigger 1', '#item-3', false),
      step('press Enter', 'item 1 1', true),
      step('press Tab', 'item 1 2', true),
      step('press Tab', 'item 1 3', true),
      step('press Tab', 'item 1 4', true),
      step('press Tab', 'item 1 5', true),
      step('press Tab', 'trigger 1', true),
      step('press Enter', 'trigger 1', false),
      step('press Enter', 'item 1 1', true),
      step('press Shift+Tab', 'body', false),
    ],
  },
  {
    name: 'keyboard walk: one item, no animation, closing on click',
    elements: [{ items: 1, animation: 0, closeOnClick: 1 }],
    steps: [
      step('press Tab', 'trigger 1', false),
      step('press Space', 'item 1 1', true),
      step('press ArrowRight', 'item 1 1', true),
      step('press ArrowUp', 'item 1 1', true),
      step('press End', 'item 1 1', true),
      followed('press Enter', 'trigger 1', '#item-1', false),
      step('press Enter', 'item 1 1', true),
      step('press Tab', 'trigger 1', true),
      step('press Tab', 'body', false),
    ],
  },
  {
    name: 'keyboard walk: no items',
    elements: [{ items: 0, duration: 100 }],
    steps: [
      step('press Tab', 'trigger 1', false),
      step('press Enter', 'trigger 1', true),
      step('press ArrowRight', 'trigger 1', true),
      step('press Escape', 'trigger 1', false),
    ],
  },
  {
    name: 'the demo project by keyboard alone',
    elements: 'demo',
    steps: [
      step('press Tab', 'trigger 1', false),
      step('press Enter', 'item 1 1', true),
      step('press ArrowRight', 'item 1 2', true),
      step('press ArrowRight', 'item 1 3', true),
      step('press ArrowRight', 'item 1 4', true),
      step('press ArrowRight', 'item 1 5', true),
      step('press ArrowRight', 'item 1 1', true),
      step('press Escape', 'trigger 1', false),
      step('press Space', 'item 1 1', true),
      step('press Tab', 'item 1 2', true),
      step('press Shift+Tab', 'item 1 1', true),
      step('press Shift+Tab', 'body', false),
    ],
  },
  ...[0, 1].map((closeOnClick) => ({
    name: `aria-expanded after mouse and keyboard, outside click${closeOnClick ? ', closing on click' : ''}`,
    elements: [{ items: 3, animation: 2, duration: 100, closeOnClick }],
    steps: [
      step('click trigger 1', 'trigger 1', true),
      step('click trigger 1', 'trigger 1', false),
      step('click trigger 1', 'trigger 1', true),
      followed('click item 1 2', 'trigger 1', '#item-2', false),
      step('press Enter', 'item 1 1', true),
      step('click outside', 'body', false),
      step('click trigger 1', 'trigger 1', true),
      step('press Escape', 'trigger 1', false),
      step('press Enter', 'item 1 1', true),
      step('click trigger 1', 'trigger 1', false),
      step('click trigger 1', 'trigger 1', true),
      step('press Enter', 'trigger 1', false),
      step('click trigger 1', 'trigger 1', true),
      step('click outside', 'body', false),
      step('click outside', 'body', false),
    ],
  })),
  {
    name: 'two menus on one page stay independent',
    elements: [
      { items: 3, rect: [200, 200, 272, 272], duration: 100 },
      { items: 2, rect: [700, 250, 772, 322], animation: 3, duration: 100, closeOnClick: 1 },
    ],
    steps: [
      step('press Tab', 'trigger 1', false, false),
      step('press Tab', 'trigger 2', false, false),
      step('press Shift+Tab', 'trigger 1', false, false),
      step('press Enter', 'item 1 1', true, false),
      step('click trigger 2', 'trigger 2', true, true),
      step('press ArrowRight', 'item 2 1', true, true),
      step('press ArrowRight', 'item 2 2', true, true),
      step('press ArrowRight', 'item 2 1', true, true),
      step('press Escape', 'trigger 2', true, false),
      step('click item 1 2', 'trigger 1', false, false),
      step('click trigger 1', 'trigger 1', true, false),
      step('click trigger 2', 'trigger 2', true, true),
      followed('click item 2 1', 'trigger 2', '#item-1', true, false),
      step('click trigger 2', 'trigger 2', true, true),
      step('click outside', 'body', false, false),
      step('press Tab', 'trigger 1', false, false),
      step('press Enter', 'item 1 1', true, false),
      step('press Tab', 'item 1 2', true, false),
      step('press Tab', 'item 1 3', true, false),
      step('press Tab', 'trigger 1', true, false),
      step('press Tab', 'trigger 2', false, false),
      step('press Enter', 'item 2 1', false, true),
      step('press Shift+Tab', 'trigger 1', false, false),
    ],
  },
];

const AUDITS = [
  { name: 'axe-core: defaults, closed and open', elements: [{ duration: 100 }] },
  {
    name: 'axe-core: two menus, fade and rotate, closing on click',
    elements: [
      { items: 3, animation: 2, rect: [200, 200, 272, 272], duration: 100, closeOnClick: 1 },
      { items: 4, animation: 3, rect: [700, 250, 772, 322], radius: 200, duration: 100 },
    ],
  },
  { name: 'axe-core: the demo project', elements: 'demo' },
];

const MOTIONS = [
  ...[0, 1, 2, 3, 4].map((animation) => ({
    name: `reduced motion, animation ${animation}: the menu opens and closes at once`,
    elements: [{ items: 3, animation, duration: 400 }],
    reducedMotion: 'reduce',
  })),
  {
    name: 'no motion preference: the slide still travels (the check above can fail)',
    elements: [{ items: 3, animation: 1, duration: 400 }],
    reducedMotion: 'no-preference',
  },
];

const menuId = (menu) => `spokewise-menu-${menu}`;

async function act(page, action) {
  const words = action.split(' ');
  if (words[0] === 'press') return page.keyboard.press(words[1]);
  if (words[1] === 'outside') return page.mouse.click(OUTSIDE.x, OUTSIDE.y);
  if (words[1] === 'trigger') return page.click(`#${menuId(words[2])} .menu-trigger`);
  return page.click(`#${menuId(words[2])} .button${words[3]}`);
}

// One menu as the page and its scripts see it, and where the focus is.
function readMenu(page, menu) {
  return page.evaluate((id) => {
    const root = document.getElementById(id);
    const trigger = root.querySelector('.menu-trigger');
    const items = [...root.querySelectorAll(':scope > .button')];
    const active = document.activeElement;
    let focus = active === document.body ? 'body' : active.tagName.toLowerCase();
    const menus = [...document.querySelectorAll('.spokewise-element > div[id]')];
    menus.forEach((container, m) => {
      if (active === container.querySelector('.menu-trigger')) focus = `trigger ${m + 1}`;
      const k = [...container.querySelectorAll(':scope > .button')].indexOf(active);
      if (k >= 0) focus = `item ${m + 1} ${k + 1}`;
    });
    const ring = getComputedStyle(active, '::after');
    return {
      focus,
      ringShown: active.matches(':focus-visible') && ring.borderTopStyle === 'solid' && ring.borderTopWidth === '3px',
      hash: location.hash,
      iconOpen: root.querySelector('.menu-icon').classList.contains('open'),
      buttonsOpen: items.map((item) => item.classList.contains('open')),
      expanded: trigger.getAttribute('aria-expanded'),
      triggerTabIndex: trigger.tabIndex,
      itemTabIndexes: items.map((item) => item.tabIndex),
    };
  }, menuId(menu));
}

// The browser's own accessibility node of the first element matching `selector`.
async function accessibilityNode(cdp, selector) {
  const { root } = await cdp.send('DOM.getDocument', { depth: 0 });
  const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
  const { nodes } = await cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
  const node = nodes[0];
  const expanded = (node.properties || []).find((property) => property.name === 'expanded');
  return {
    ignored: node.ignored,
    role: node.role && node.role.value,
    name: node.name && node.name.value,
    expanded: expanded ? expanded.value.value : undefined,
  };
}

async function checkMenu(page, cdp, checks, menu, open, label) {
  const id = menuId(menu);
  const state = await readMenu(page, menu);
  const what = (text) => `${label}: ${id} ${text}`;
  const word = (isOpen) => (isOpen ? 'open' : 'closed');
  checks.that(state.iconOpen === open, what(`icon ${word(state.iconOpen)}, expected ${word(open)}`));
  checks.that(state.buttonsOpen.every((b) => b === open), what(`buttons' "open" ${JSON.stringify(state.buttonsOpen)}`));
  checks.that(state.expanded === String(open), what(`aria-expanded is ${state.expanded}`));
  checks.that(state.triggerTabIndex === 0, what(`trigger tabindex ${state.triggerTabIndex}, not 0`));
  const reachable = state.itemTabIndexes.map((tabIndex) => tabIndex >= 0);
  checks.that(reachable.every((r) => r === open), what(`items' tabindex ${JSON.stringify(state.itemTabIndexes)}`));

  const trigger = await accessibilityNode(cdp, `#${id} .menu-trigger`);
  const name = open ? 'Close menu' : 'Open menu';
  checks.that(!trigger.ignored && trigger.role === 'button',
    what(`trigger is a ${trigger.role}${trigger.ignored ? ', ignored' : ''}`));
  checks.that(trigger.name === name, what(`trigger is named "${trigger.name}", not "${name}"`));
  checks.that(trigger.expanded === open, what(`trigger's accessible expanded state is ${trigger.expanded}`));
  for (let k = 1; k <= state.itemTabIndexes.length; ++k) {
    const item = await accessibilityNode(cdp, `#${id} .button${k}`);
    checks.that(item.ignored === !open,
      what(`item ${k} ${item.ignored ? 'hidden from' : 'shown in'} the accessibility tree`));
    if (open) checks.that(item.role === 'link', what(`item ${k} is a ${item.role}, not a link`));
  }
  return state;
}

async function walk(browser, checks, pagePath, testCase) {
  const page = await openPage(browser, checks, pagePath);
  const cdp = await page.context().newCDPSession(page);
  const menus = testCase.steps[0].open.length;
  for (let menu = 1; menu <= menus; ++menu) await checkMenu(page, cdp, checks, menu, false, 'on load');
  const ids = await page.evaluate(() => [...document.querySelectorAll('[id]')].map((node) => node.id));
  checks.that(new Set(ids).size === ids.length, `ids repeat on the page: ${ids.join(', ')}`);
  for (let number = 1; number <= testCase.steps.length; ++number) {
    const { act: action, focus, open, hash } = testCase.steps[number - 1];
    const label = `step ${number} (${action})`;
    await act(page, action);
    await settle(page);
    let state;
    for (let menu = 1; menu <= menus; ++menu)
      state = await checkMenu(page, cdp, checks, menu, open[menu - 1], label);
    checks.that(state.focus === focus, `${label}: the focus is on ${state.focus}, not ${focus}`);
    if (action.startsWith('press') && focus !== 'body')
      checks.that(state.ringShown, `${label}: no focus ring on ${state.focus}`);
    if (hash !== undefined)
      checks.that(state.hash === hash, `${label}: location.hash is "${state.hash}", not "${hash}"`);
  }
  await page.close();
}

async function checkAudit(page, checks, label) {
  const results = await page.evaluate(() => axe.run(document));
  for (const violation of results.violations) {
    if (violation.impact !== 'serious' && violation.impact !== 'critical') continue;
    const targets = violation.nodes.map((node) => node.target.join(' ')).join('; ');
    checks.that(false, `${label}: ${violation.impact} ${violation.id} (${violation.help}) at ${targets}`);
  }
  // The rules that look at the trigger and the hidden items did run, and passed.
  const passed = results.passes.map((rule) => rule.id);
  for (const rule of ['aria-command-name', 'aria-allowed-attr', 'aria-valid-attr-value'])
    checks.that(passed.includes(rule), `${label}: axe-core rule ${rule} did not pass`);
  return passed;
}

async function audit(browser, checks, pagePath) {
  const page = await openPage(browser, checks, pagePath);
  await page.addScriptTag({ path: AXE });
  const triggers = await page.locator('.menu-trigger').count();
  const closed = await checkAudit(page, checks, 'closed');
  checks.that(closed.includes('aria-hidden-focus'), 'closed: axe-core rule aria-hidden-focus did not pass');
  for (let menu = 1; menu <= triggers; ++menu) await page.click(`#${menuId(menu)} .menu-trigger`);
  await settle(page);
  await checkAudit(page, checks, 'opened by mouse');
  await page.mouse.click(OUTSIDE.x, OUTSIDE.y);
  await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await settle(page);
  await checkAudit(page, checks, 'opened by keyboard, focus on an item');
  await page.close();
}

// Every timing of the buttons and icon bars of the first menu.
function timings(page) {
  return page.evaluate(() => {
    const root = document.getElementById('spokewise-menu-1');
    const icon = root.querySelector('.menu-icon');
    const parts = [...root.querySelectorAll('.button')].map((button, k) => [`button ${k + 1}`, button, null]);
    parts.push(['icon', icon, null], ['upper bar', icon, '::before'], ['lower bar', icon, '::after']);
    return parts.map(([part, node, pseudo]) => {
      const style = getComputedStyle(node, pseudo);
      return { part, duration: style.transitionDuration, delay: style.transitionDelay };
    });
  });
}

const isZero = (list) => list.split(',').every((time) => parseFloat(time) === 0);

async function motion(browser, checks, pagePath, testCase) {
  const page = await openPage(browser, checks, pagePath, { reducedMotion: testCase.reducedMotion });
  const reduced = testCase.reducedMotion === 'reduce';
  const parts = await timings(page);
  if (!reduced) checks.that(parts.some(({ duration }) => !isZero(duration)), 'no button or bar has a transition');
  for (const { part, duration, delay } of reduced ? parts : [])
    checks.that(isZero(duration) && isZero(delay), `${part}: transition ${duration}, delay ${delay}`);
  for (const [what, open] of [['opening', true], ['closing', false]]) {
    await page.click('#spokewise-menu-1 .menu-trigger');
    const running = await page.evaluate(() => document.getAnimations().length);
    const state = await page.evaluate(() =>
      [...document.querySelectorAll('#spokewise-menu-1 .button')].map((b) => b.classList.contains('open')));
    checks.that(state.every((b) => b === open), `${what}: buttons' "open" ${JSON.stringify(state)}`);
    if (reduced) checks.that(running === 0, `${what}: ${running} transitions running`);
    else checks.that(running > 0, `${what}: nothing moves without the preference`);
    await settle(page);
  }
  await page.close();
}

const CASES = [
  ...WALKS.map((testCase) => ({ ...testCase, run: walk })),
  ...AUDITS.map((testCase) => ({ ...testCase, run: audit })),
  ...MOTIONS.map((testCase) => ({ ...testCase, run: motion })),
];

async function runCase(browser, options, testCase, number) {
  const checks = new Checks();
  const pagePath = publish(options, checks, `access-${number}`, testCase.elements);
  await testCase.run(browser, checks, pagePath, testCase);
  return checks.failures;
}

main(CASES, runCase);
