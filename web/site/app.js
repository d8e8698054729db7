'use strict';
// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the web app: it draws the scenes the app sends, delivers taps, keys and
// the back gesture, and keeps the one wake-up timer the platform asks for. It decides nothing
// about what the app shows.
(function () {
  const root = document.getElementById('app');
  // A modifier pressed alone is not a key the app takes.
  const modifiers = new Set(['Shift', 'Control', 'Alt', 'Meta', 'AltGraph', 'CapsLock']);
  let wakeTimer = 0;
  let toFocus = null;
  let left = false;
  let started = false;

  function create(vnode) {
    if (typeof vnode === 'string') return document.createTextNode(vnode);
    const [tag, attributes, ...children] = vnode;
    const element = document.createElement(tag);
    setAttributes(element, {}, attributes);
    if ('html' in attributes) element.innerHTML = attributes.html;
    else for (const child of children) element.appendChild(create(child));
    element.vattributes = attributes;
    if (attributes['data-focus']) toFocus = element;
    return element;
  }

  function setAttributes(element, old, attributes) {
    for (const name in old) {
      if (name !== 'html' && !(name in attributes)) element.removeAttribute(name);
    }
    for (const name in attributes) {
      if (name !== 'html' && old[name] !== attributes[name]) element.setAttribute(name, attributes[name]);
    }
  }

  function patch(parent, node, vnode) {
    const fresh = () => {
      const made = create(vnode);
      if (node) parent.replaceChild(made, node);
      else parent.appendChild(made);
    };
    if (typeof vnode === 'string') {
      if (node && node.nodeType === Node.TEXT_NODE) {
        if (node.data !== vnode) node.data = vnode;
      } else {
        fresh();
      }
      return;
    }
    const [tag, attributes, ...children] = vnode;
    const old = node && node.vattributes;
    // A new key is a new element: a new screen starts scrolled to the top.
    if (!old || node.localName !== tag || old['data-key'] !== attributes['data-key']) {
      fresh();
      return;
    }
    setAttributes(node, old, attributes);
    if ('html' in attributes) {
      if (old.html !== attributes.html) node.innerHTML = attributes.html;
    } else {
      if ('html' in old) node.textContent = '';
      patchChildren(node, children);
    }
    node.vattributes = attributes;
  }

  function patchChildren(element, children) {
    children.forEach((child, index) => patch(element, element.childNodes[index], child));
    while (element.childNodes.length > children.length) element.removeChild(element.lastChild);
  }

  function call(name, ...args) {
    if (left || !started) return;
    if (args.length) Module.ccall(name, null, ['string'], args);
    else Module['_' + name]();
  }

  const latihan = {
    render(scene) {
      started = true;
      if (root.firstChild && !root.firstChild.vattributes) root.textContent = '';
      patchChildren(root, [JSON.parse(scene)]);
      // A prompt that opens below the fold (the retry's) is brought into view with its focus.
      if (toFocus && toFocus.isConnected) {
        toFocus.focus({ preventScroll: true });
        toFocus.scrollIntoView({ block: 'nearest' });
      }
      toFocus = null;
    },
    // Only the clock moved: its element alone is patched.
    renderClock(clock) {
      const node = root.querySelector('[data-part="clock"]');
      if (node) patch(node.parentNode, node, JSON.parse(clock));
    },
    wakeAfter(delayMs) {
      clearTimeout(wakeTimer);
      // A timeout may fire a fraction of a millisecond before its deadline on the clock the
      // platform reads; a wake-up that early finds nothing due and costs a second one.
      wakeTimer = setTimeout(() => {
        wakeTimer = 0;
        call('latihanWake');
      }, Math.ceil(delayMs) + 1);
    },
    cancelWake() {
      clearTimeout(wakeTimer);
      wakeTimer = 0;
    },
    leave() {
      left = true;
      latihan.cancelWake();
      root.innerHTML = '<div class="left" role="status"><h1>Aplikasi sudah ditutup</h1>'
        + '<p>Jawaban dan skor tidak disimpan. Tab ini boleh ditutup; muat ulang halaman untuk '
        + 'mulai lagi.</p></div>';
      document.title = 'Latihan Geografi (ditutup)';
      window.close();
    },
    fail(message) {
      root.innerHTML = '';
      const text = document.createElement('p');
      text.className = 'loading';
      text.textContent = message;
      root.appendChild(text);
    },
  };

  root.addEventListener('click', (event) => {
    const target = event.target.closest('[data-tap]');
    if (target) call('latihanTap', target.getAttribute('data-tap'));
  });

  // Every key-down goes to the app, as the window takes them, and does nothing else.
  document.addEventListener('keydown', (event) => {
    if (left || modifiers.has(event.key)) return;
    event.preventDefault();
    event.stopPropagation();
    call('latihanKey');
  }, true);

  // The phone's back gesture: one history entry of our own catches it; it opens the current
  // dialog, and the entry is put back so the next gesture is caught too.
  history.replaceState({ latihan: 'base' }, '');
  history.pushState({ latihan: 'guard' }, '');
  window.addEventListener('popstate', () => {
    if (left) return;
    history.pushState({ latihan: 'guard' }, '');
    call('latihanKey');
  });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  window.Module = { latihan };
})();
