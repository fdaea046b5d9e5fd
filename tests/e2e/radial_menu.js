#!/usr/bin/env node
// The published radial menu in a real browser. For each case a project is written
// (e2e_make_project), published by the program (`spokewise publish`) and opened from disk in
// headless Chromium, with no network. For every element the test clicks the trigger, waits for
// the transitions to end, and checks every button's centre against the arc (within 1 px), the
// icon turned into a cross and, for fade, the buttons shown; then it closes the menu and checks
// that everything is back. With close on click, following an in-page link must leave the
// buttons and the icon closed, and the next click on the trigger must open the menu again.
//
//   node radial_menu.js --program spokewise --make-project e2e_make_project --browser chromium --work DIR
'use strict';

const fs = require('fs');
const path = require('path');
const { Checks, main, openPage, publish, settle } = require('./browser_support');

// The settings an element starts from, as the element's defaults and e2e_make_project have them.
const DEFAULTS = {
  rect: [240, 240, 312, 312],
  items: 5,
  animation: 1,
  duration: 500,
  startAngle: 0,
  endAngle: 360,
  radius: 250,
  buttonSize: 72,
  borderWidth: 0,
  iconSize: 32,
  closeOnClick: 0,
};

const FADE = 2;

const CASES = [
  { name: 'defaults: slide, five items, full circle', elements: [{}] },
  {
    name: 'fade, quarter arc, odd element size',
    elements: [
      { animation: 2, items: 3, startAngle: 90, endAngle: 180, radius: 180, rect: [100, 100, 161, 175],
        buttonSize: 40, iconSize: 25, easing: 0, duration: 250 },
    ],
  },
  {
    name: 'rotate, seven items, wide arc',
    elements: [
      { animation: 3, items: 7, startAngle: -60, endAngle: 240, radius: 300, rect: [400, 360, 480, 440],
        buttonSize: 50, iconSize: 27, easing: 3, duration: 300 },
    ],
  },
  {
    name: 'scale, four items, arc running counter-clockwise',
    elements: [
      { animation: 4, items: 4, startAngle: 270, endAngle: 90, radius: 210, rect: [300, 300, 364, 364],
        buttonSize: 56, duration: 300, easing: 4 },
    ],
  },
  {
    name: 'slide, half arc, bordered buttons',
    elements: [
      { animation: 1, items: 4, startAngle: -90, endAngle: 90, radius: 240, rect: [500, 300, 566, 366],
        buttonSize: 47, borderWidth: 3, duration: 200 },
    ],
  },
  {
    name: 'no animation, one item',
    elements: [{ animation: 0, items: 1, startAngle: 45, endAngle: 45, radius: 150, duration: 200 }],
  },
  { name: 'close on click', elements: [{ items: 5, closeOnClick: 1, duration: 200 }] },
  {
    name: 'two elements on one page',
    elements: [
      { animation: 2, items: 2, rect: [200, 200, 272, 272], duration: 200 },
      { animation: 3, items: 3, rect: [700, 250, 772, 322], radius: 200, duration: 200, closeOnClick: 1 },
    ],
  },
];

// Where the middle of each item's sector lies, at two thirds of the radius, from the centre.
function arcOffsets(element) {
  const sectors = Math.max(element.items, 1);
  const step = (element.endAngle - element.startAngle) / sectors;
  return Array.from({ length: element.items }, (_, k) => {
    const degrees = element.startAngle - 90 + step * (k + 0.5);
    const radians = (degrees * Math.PI) / 180;
    const reach = (element.radius * 2) / 3;
    return { x: reach * Math.cos(radians), y: reach * Math.sin(radians) };
  });
}

// Everything the checks look at, read from the live page.
function measure(page, id) {
  return page.evaluate((id) => {
    const root = document.getElementById(id);
    const centreOf = (node) => {
      const r = node.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    };
    const icon = root.querySelector('.menu-icon');
    const bar = (pseudo) => {
      const style = getComputedStyle(icon, pseudo);
      const m = style.transform === 'none' ? new DOMMatrixReadOnly() : new DOMMatrixReadOnly(style.transform);
      return { angle: (Math.atan2(m.b, m.a) * 180) / Math.PI, shift: m.f, height: parseFloat(style.height) };
    };
    return {
      hash: location.hash,
      container: centreOf(root),
      trigger: centreOf(root.querySelector('.menu-trigger')),
      buttons: [...root.querySelectorAll('.button')].map((button) => ({
        centre: centreOf(button),
        open: button.classList.contains('open'),
        opacity: Number(getComputedStyle(button).opacity),
      })),
      icon: {
        centre: centreOf(icon),
        open: icon.classList.contains('open'),
        background: getComputedStyle(icon).backgroundColor,
        thickness: parseFloat(getComputedStyle(icon).height),
        before: bar('::before'),
        after: bar('::after'),
      },
    };
  }, id);
}

const TRANSPARENT = 'rgba(0, 0, 0, 0)';

function checkClosed(checks, state, element, closedCentres, label) {
  state.buttons.forEach((button, k) => {
    checks.that(!button.open, `${label}: button ${k + 1} still has "open"`);
    checks.point(button.centre, closedCentres[k], `${label}: button ${k + 1} centre`);
    if (element.animation === FADE) checks.near(button.opacity, 0, 0.01, `${label}: button ${k + 1} opacity`);
  });
  const { icon } = state;
  const t = icon.thickness;
  checks.that(!icon.open, `${label}: icon still has "open"`);
  checks.that(icon.background !== TRANSPARENT, `${label}: the middle bar is not drawn`);
  checks.near(icon.before.angle, 0, 0.5, `${label}: upper bar angle`);
  checks.near(icon.after.angle, 0, 0.5, `${label}: lower bar angle`);
  checks.near(icon.before.shift, -2 * t, 0.05, `${label}: upper bar shift`);
  checks.near(icon.after.shift, t, 0.05, `${label}: lower bar shift`);
}

function checkOpen(checks, state, element, closedCentres, label) {
  const offsets = arcOffsets(element);
  state.buttons.forEach((button, k) => {
    checks.that(button.open, `${label}: button ${k + 1} lacks "open"`);
    const expected = { x: closedCentres[k].x + offsets[k].x, y: closedCentres[k].y + offsets[k].y };
    checks.point(button.centre, expected, `${label}: button ${k + 1} centre on the arc`);
    // Where the design view draws it open, from the module's open menu.
    checks.point(button.centre, element.drawn[k], `${label}: button ${k + 1} centre as the design view draws it`);
    if (element.animation === FADE) checks.near(button.opacity, 1, 0.01, `${label}: button ${k + 1} opacity`);
  });
  const { icon } = state;
  const t = icon.thickness;
  checks.that(icon.open, `${label}: icon lacks "open"`);
  checks.that(icon.background === TRANSPARENT, `${label}: the middle bar is still drawn (${icon.background})`);
  checks.near(icon.before.angle, -45, 0.5, `${label}: upper bar angle`);
  checks.near(icon.after.angle, 45, 0.5, `${label}: lower bar angle`);
  // The bars cross where the middle bar was: ::before sits at 0..t, ::after at t..2t.
  checks.near(t / 2 + icon.before.shift, t / 2, 1, `${label}: upper bar centre`);
  checks.near(t * 1.5 + icon.after.shift, t / 2, 1, `${label}: lower bar centre`);
}

async function exerciseElement(page, checks, element, index) {
  const id = `spokewise-menu-${index + 1}`;
  const trigger = `#${id} .menu-trigger`;
  const first = await measure(page, id);
  const label = (what) => `${id} ${what}`;
  checks.that(first.buttons.length === element.items, label(`has ${first.buttons.length} buttons, not ${element.items}`));
  const closedCentres = first.buttons.map((button) => button.centre);
  // The closed buttons are centred by their inner circle, so a border moves them that far
  // down and to the right.
  const border = element.borderWidth;
  const centre = { x: first.container.x + border, y: first.container.y + border };
  closedCentres.forEach((closed, k) => checks.point(closed, centre, label(`closed button ${k + 1} in the centre`)));
  checks.point(first.icon.centre, first.trigger, label('icon in the trigger'));
  checkClosed(checks, first, element, closedCentres, label('before the first click'));

  await page.click(trigger);
  await settle(page);
  checkOpen(checks, await measure(page, id), element, closedCentres, label('opened'));

  if (element.closeOnClick && element.items > 0) {
    const k = Math.min(2, element.items);
    await page.click(`#${id} .button${k}`);
    await settle(page);
    const followed = await measure(page, id);
    checks.that(followed.hash === `#item-${k}`, label(`link not followed: location.hash is "${followed.hash}"`));
    checkClosed(checks, followed, element, closedCentres, label('after following a link'));
    await page.click(trigger);
    await settle(page);
    checkOpen(checks, await measure(page, id), element, closedCentres, label('opened again after the link'));
  }

  await page.click(trigger);
  await settle(page);
  checkClosed(checks, await measure(page, id), element, closedCentres, label('closed'));
}

async function runCase(browser, options, testCase, number) {
  const checks = new Checks();
  const pagePath = publish(options, checks, `case-${number}`, testCase.elements);
  const page = await openPage(browser, checks, pagePath);

  const drawn = JSON.parse(fs.readFileSync(path.join(path.dirname(pagePath), '..', 'project.swp.open-menu.json'), 'utf8'));
  const elements = testCase.elements.map((settings, i) => ({ ...DEFAULTS, ...settings, drawn: drawn[i] }));
  for (let i = 0; i < elements.length; ++i) {
    await exerciseElement(page, checks, elements[i], i);
    for (let j = 0; j < elements.length; ++j) {
      if (j === i) continue;
      const other = await measure(page, `spokewise-menu-${j + 1}`);
      checks.that(other.buttons.every((button) => !button.open), `spokewise-menu-${j + 1} opened with its neighbour`);
    }
  }
  await page.close();
  return checks.failures;
}

main(CASES, runCase);
