// What spokewise publish adds around the radial menus of a page, so that each can be used by
// keyboard and screen reader. The menus' own markup and script stay as the element wrote them;
// this script works on every menu through its container (the element box's child that holds a
// trigger) and keeps the menus independent of each other.
//
// - The trigger is a button: in the tab order, named "Open menu" or "Close menu", its
//   aria-expanded following the menu whichever way it opened or closed.
// - Closed items are out of the tab order and hidden from assistive technology.
// - Enter or Space on the trigger opens or closes the menu; opening moves the focus to the
//   first item. The arrow keys move along the arc (Right and Down forward, Left and Up back,
//   wrapping round), Home and End to its ends. Escape closes the menu and gives the focus back
//   to the trigger. Tabbing out of an open menu closes it, and so does a click outside every
//   menu; a click on another menu leaves this one as it is.
(function () {
  'use strict';

  var OPEN = 'open';

  // The item the arc keys lead to from `index` (-1: the trigger) among `count` items, or -1.
  function arcStep(key, index, count) {
    switch (key) {
      case 'ArrowRight':
      case 'ArrowDown':
        return (index + 1) % count;
      case 'ArrowLeft':
      case 'ArrowUp':
        return index < 0 ? count - 1 : (index - 1 + count) % count;
      case 'Home':
        return 0;
      case 'End':
        return count - 1;
      default:
        return -1;
    }
  }

  function Menu(container, trigger, icon) {
    this.container = container;
    this.trigger = trigger;
    this.icon = icon;
    this.items = Array.prototype.slice.call(container.querySelectorAll(':scope > .button'));
    // Between a Tab key going down and the focus move it makes.
    this.tabbing = false;
  }

  // The element's script toggles "open" on the icon together with the buttons.
  Menu.prototype.isOpen = function () {
    return this.icon.classList.contains(OPEN);
  };

  // Through the element's own click handler, as a click on the trigger would.
  Menu.prototype.toggle = function () {
    this.trigger.click();
    this.showState();
  };

  Menu.prototype.close = function () {
    if (!this.isOpen()) return;
    var opened = this.container.querySelectorAll('.button, .menu-icon');
    for (var i = 0; i < opened.length; ++i) opened[i].classList.remove(OPEN);
    this.showState();
  };

  // Tells assistive technology what the menu's classes say, and lets no focus stay on an item
  // that has just been hidden.
  Menu.prototype.showState = function () {
    var open = this.isOpen();
    this.trigger.setAttribute('aria-expanded', String(open));
    this.trigger.setAttribute('aria-label', open ? 'Close menu' : 'Open menu');
    var focusHidden = false;
    this.items.forEach(function (item) {
      if (open) {
        item.removeAttribute('tabindex');
        item.removeAttribute('aria-hidden');
        return;
      }
      item.setAttribute('tabindex', '-1');
      item.setAttribute('aria-hidden', 'true');
      if (item === document.activeElement) focusHidden = true;
    });
    if (focusHidden) this.trigger.focus();
  };

  Menu.prototype.onKeyDown = function (event) {
    if (event.defaultPrevented || event.altKey || event.ctrlKey || event.metaKey) return;
    var key = event.key;
    this.tabbing = key === 'Tab';
    if (this.tabbing) return;
    var handled;
    if (event.target === this.trigger && (key === 'Enter' || key === ' ')) handled = this.activate(event.repeat);
    else if (key === 'Escape') handled = this.escape();
    else handled = this.moveAlongArc(key, event.target);
    if (handled) event.preventDefault();
  };

  // Enter or Space on the trigger; a key held down does not flicker the menu.
  Menu.prototype.activate = function (repeated) {
    if (repeated) return true;
    this.toggle();
    if (this.isOpen() && this.items.length > 0) this.items[0].focus();
    return true;
  };

  Menu.prototype.escape = function () {
    if (!this.isOpen()) return false;
    this.close();
    this.trigger.focus();
    return true;
  };

  Menu.prototype.moveAlongArc = function (key, from) {
    if (!this.isOpen() || this.items.length === 0) return false;
    var next = arcStep(key, this.items.indexOf(from), this.items.length);
    if (next < 0) return false;
    this.items[next].focus();
    return true;
  };

  // Only the Tab key closes a menu the focus leaves: a click on another menu leaves it open.
  Menu.prototype.onFocusOut = function (event) {
    var tabbing = this.tabbing;
    this.tabbing = false;
    if (tabbing && !this.container.contains(event.relatedTarget)) this.close();
  };

  Menu.prototype.start = function () {
    var menu = this;
    this.trigger.setAttribute('role', 'button');
    this.trigger.setAttribute('tabindex', '0');
    this.showState();
    new MutationObserver(function () {
      menu.showState();
    }).observe(this.icon, { attributes: true, attributeFilter: ['class'] });
    this.container.addEventListener('keydown', function (event) {
      menu.onKeyDown(event);
    });
    // A Tab whose move was stopped leaves nothing behind.
    this.container.addEventListener('keyup', function () {
      menu.tabbing = false;
    });
    this.container.addEventListener('focusout', function (event) {
      menu.onFocusOut(event);
    });
  };

  function findMenus() {
    var menus = [];
    var containers = document.querySelectorAll('.spokewise-element > div[id]');
    for (var i = 0; i < containers.length; ++i) {
      var trigger = containers[i].querySelector(':scope > .menu-trigger');
      var icon = trigger && trigger.querySelector(':scope > .menu-icon');
      if (icon) menus.push(new Menu(containers[i], trigger, icon));
    }
    return menus;
  }

  function start() {
    var menus = findMenus();
    menus.forEach(function (menu) {
      menu.start();
    });
    // In the capture phase, so that a link's handler stopping the click cannot hide it.
    document.addEventListener(
      'click',
      function (event) {
        var inMenu = menus.some(function (menu) {
          return menu.container.contains(event.target);
        });
        if (inMenu) return;
        menus.forEach(function (menu) {
          menu.close();
        });
      },
      true
    );
  }

  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();
})();
