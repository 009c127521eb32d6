// ESLint's recommended rules over the page's script, the page's build and the scripts that test
// and measure it. Run from the repository's root:
//   tests/web/node_modules/.bin/eslint --config tests/web/eslint.config.mjs
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build/**', '**/node_modules/**'] },
  js.configs.recommended,
  {
    // the page's script: classic scripts that emscripten joins into one around its own, so that
    // each file sees what the files before it declare (named in its /* global */ comment)
    files: ['src/web/*.js'],
    languageOptions: {
      ecmaVersion: 2020,
      sourceType: 'script',
      globals: {
        ...globals.browser,
        // emscripten's, and what make_page.mjs puts into the page
        Module: 'writable', UTF8ToString: 'readonly', HEAPU8: 'readonly',
        runtimeInitialized: 'readonly', abort: 'readonly', PAGE_WASM: 'readonly',
        PAGE_TEXTS: 'readonly', PAGE_CANNOT_START: 'readonly', PAGE_LANGUAGES: 'readonly',
        PAGE_BANNER: 'readonly', PAGE_SOUND_WORKLET: 'readonly',
      },
    },
  },
  {
    // the sound's player, a module of its own on the browser's audio thread
    files: ['src/web/page_sound_worklet.js'],
    languageOptions: {
      ecmaVersion: 2020,
      sourceType: 'script',
      globals: { ...globals.audioWorklet },
    },
  },
  {
    files: ['**/*.mjs'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module',
                       globals: { ...globals.node, ...globals.browser } },
  },
];
