#!/usr/bin/env python3
"""Checks the CLDR catalogue generator's data against the CLDR installed here:
every unit of the mapping table exists and has an English name, the plural
rules are read as CLDR means them, and the Plural-Forms of every shipped
catalogue gives each form numbers of one CLDR plural category only.

Usage: test_cldr.py SOURCE_DIR (the CLDR's directory from CLDR_DIR, or
Debian's default)."""

import os
import sys
import unittest

sys.dont_write_bytecode = True  # no caches in the source tree
SOURCE = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
sys.path.insert(0, os.path.join(SOURCE, 'tools', 'cldr'))

import cldr  # noqa: E402
import generate_po  # noqa: E402
import gettextplural  # noqa: E402
import potfile  # noqa: E402

ROOT = os.environ.get('CLDR_DIR', cldr.DEFAULT_ROOT)
HAVE_CLDR = os.path.isfile(os.path.join(ROOT, 'supplemental', 'plurals.xml'))
SKIP = 'the Unicode CLDR is not installed under %s (Debian: unicode-cldr-core)' % ROOT


def shipped():
    po = os.path.join(SOURCE, 'po')
    return sorted(f[:-3] for f in os.listdir(po) if f.endswith('.po'))


@unittest.skipUnless(HAVE_CLDR, SKIP)
class MappingTable(unittest.TestCase):
    def test_every_mapped_unit_has_an_english_name(self):
        english = cldr.read_language('en', ROOT)
        rows = generate_po.read_mapping(os.path.join(SOURCE, 'tools', 'cldr', 'units.tsv'))
        self.assertTrue(rows)
        for text, cldr_id in rows:
            # A series row names its unprefixed member; the prefixed ones are
            # looked up, or composed, only where CLDR has them.
            unit = cldr_id.replace('{p}', '').replace('{b}', '')
            with self.subTest(row=text):
                if unit.startswith('currency-'):
                    display, _ = english.currencies.get(unit[len('currency-'):], (None, None))
                    self.assertTrue(display, unit)
                else:
                    names = english.units['long'].get(unit)
                    self.assertIsNotNone(names, unit)
                    self.assertTrue(names.display, unit)

    def test_every_catalogue_text_is_mapped_once(self):
        rows = generate_po.read_mapping(os.path.join(SOURCE, 'tools', 'cldr', 'units.tsv'))
        texts = [t for t, _ in rows]
        self.assertEqual(len(texts), len(set(texts)))


@unittest.skipUnless(HAVE_CLDR, SKIP)
class PluralRules(unittest.TestCase):
    CASES = [
        ('pl', '1', 'one'), ('pl', '2', 'few'), ('pl', '22', 'few'), ('pl', '12', 'many'), ('pl', '5', 'many'),
        ('pl', '0', 'many'), ('pl', '2.5', 'other'),
        ('ru', '21', 'one'), ('ru', '11', 'many'), ('ru', '2.5', 'other'),
        ('fr', '0', 'one'), ('fr', '1.5', 'one'), ('fr', '2', 'other'),
        ('de', '1', 'one'), ('de', '1.0', 'other'),
        ('ar', '0', 'zero'), ('ar', '2', 'two'), ('ar', '103', 'few'), ('ar', '111', 'many'), ('ar', '100', 'other'),
        ('he', '2', 'two'), ('he', '20', 'many'), ('he', '3', 'other'),
        ('ja', '1', 'other'),
    ]

    def test_categories(self):
        rules = cldr.read_plurals(ROOT)
        for language, number, category in self.CASES:
            with self.subTest(language=language, number=number):
                self.assertEqual(rules[language].category(number), category)

    def test_formula_made_from_rules_reproduces_them(self):
        rules = cldr.read_plurals(ROOT)
        for language in ('pl', 'ru', 'ar', 'he', 'cy', 'br', 'ja', 'lv', 'gd'):
            with self.subTest(language=language):
                nplurals, expression = gettextplural.parse_plural_forms(rules[language].gettext_formula())
                self.assertIsNotNone(gettextplural.categories_by_index(nplurals, expression, rules[language]))

    def test_formula_that_disagrees_is_found(self):
        rules = cldr.read_plurals(ROOT)
        nplurals, expression = gettextplural.parse_plural_forms('nplurals=2; plural=(n != 1);')
        self.assertIsNone(gettextplural.categories_by_index(nplurals, expression, rules['pl']))
        self.assertIsNone(gettextplural.categories_by_index(1, expression, rules['de']))  # index 1 out of range


@unittest.skipUnless(HAVE_CLDR, SKIP)
class ShippedCatalogues(unittest.TestCase):
    def test_plural_forms_agree_with_cldr(self):
        rules = cldr.read_plurals(ROOT)
        languages = shipped()
        self.assertGreaterEqual(len(languages), 100)
        for code in languages:
            with self.subTest(language=code):
                header = potfile.header_fields(potfile.read(os.path.join(SOURCE, 'po', code + '.po')))
                file_code = {v: k for k, v in generate_po.GETTEXT_NAMES.items()}.get(code, code)
                language_rules = rules[generate_po.PLURAL_LOCALE.get(file_code, file_code)]
                nplurals, expression = gettextplural.parse_plural_forms(header['Plural-Forms'])
                self.assertIsNotNone(gettextplural.categories_by_index(nplurals, expression, language_rules),
                                     header['Plural-Forms'])


if __name__ == '__main__':
    if not HAVE_CLDR:
        print('SKIP: ' + SKIP)
        sys.exit(77)
    unittest.main(verbosity=1)
