// The page as assistive technology meets it: Chromium's own accessibility tree, read over the
// DevTools protocol.
import { setTimeout as sleep } from 'node:timers/promises';

/// Every node of the page's accessibility tree that assistive technology is given (not the
/// ignored ones), in document order, each as { role, name, description, value, states,
/// depth }, where states holds the node's properties such as disabled, checked or focused.
export async function accessibilityTree(page) {
  const session = await page.createCDPSession();
  try {
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const tree = [];
    const visit = (node, depth) => {
      const shown = !node.ignored;
      if (shown) {
        tree.push({
          role: node.role?.value,
          name: node.name?.value ?? '',
          description: node.description?.value ?? '',
          value: node.value?.value,
          states: Object.fromEntries((node.properties ?? []).map((p) => [p.name, p.value.value])),
          depth,
        });
      }
      for (const child of node.childIds ?? []) {
        if (byId.has(child)) visit(byId.get(child), depth + (shown ? 1 : 0));
      }
    };
    visit(nodes.find((node) => !node.parentId), 0);
    return tree;
  } finally {
    await session.detach();
  }
}

/// The one node of `role` named `name` in `tree`; fails if there is none or more than one.
export function node(tree, role, name) {
  const found = tree.filter((n) => n.role === role && (name === undefined || n.name === name));
  if (found.length !== 1) {
    throw new Error(`${found.length} nodes of role ${role} named ${JSON.stringify(name)}`);
  }
  return found[0];
}

// roles that carry nothing a listener hears by themselves
const plumbing = new Set(['generic', 'none', 'InlineTextBox', 'LineBreak', 'LabelText', 'Legend']);

/// The tree as indented lines, the plumbing left out, for reports and failure messages.
export function treeText(tree) {
  return tree
    .filter((n) => !plumbing.has(n.role) && !(n.role === 'StaticText' && n.name.trim() === ''))
    .map((n) => {
      const states = Object.entries(n.states)
        .filter(([key]) => !['focusable', 'orientation', 'settable', 'editable', 'readonly',
                             'multiline', 'live', 'atomic', 'relevant', 'busy', 'root',
                             'hiddenRoot', 'url'].includes(key))
        .map(([key, value]) => (value === true ? key : `${key}=${value}`));
      return `${'  '.repeat(n.depth)}${n.role} ${JSON.stringify(n.name)}` +
        (n.value !== undefined && n.value !== '' ? ` value=${JSON.stringify(n.value)}` : '') +
        (n.description ? ` description=${JSON.stringify(n.description)}` : '') +
        (states.length ? ` [${states.join(', ')}]` : '');
    })
    .join('\n');
}

/// What assistive technology is told of one element: puppeteer's node with role, name,
/// description, value and states. On a busy machine the accessibility tree may lag a moment
/// behind the document; the element is looked for until it is there, or null after 10 s.
export async function spoken(page, element) {
  return settled(() => page.accessibility.snapshot({ root: element, interestingOnly: false }));
}

/// What assistive technology is told of the element that has the keyboard focus, as spoken.
export async function focused(page) {
  return settled(async () =>
    page.accessibility.snapshot({
      root: await page.evaluateHandle(() => document.activeElement), interestingOnly: false,
    }));
}

// the first value of `read` that is not null, or null after 10 s
async function settled(read) {
  const deadline = Date.now() + 10000;
  for (;;) {
    const value = await read();
    if (value !== null || Date.now() > deadline) return value;
    await sleep(50);
  }
}
