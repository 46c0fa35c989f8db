#!/usr/bin/env python3
"""Writes po/<lang>.po for every language that the Unicode CLDR names units
in, from the catalogue's template (po/tallimo5.pot), the unit mapping
(units.tsv), CLDR's locale files and plural rules, and the hand-made
corrections in overlay/<lang>.po.

Usage: generate_po.py [--cldr DIR] [--pot FILE] [--out DIR] [--report FILE]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no caches in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import cldr  # noqa: E402
import gettextplural  # noqa: E402
import potfile  # noqa: E402

INTEGER = 'amount in units (integer)'
REAL = 'amount in units (real)'
DESCRIPTION = 'unit description in lists'
SYNONYMS = 'unit synonyms for matching user input'
CURRENCY_NAME = 'currency name'
SYMBOL_INTEGER = 'amount in unit symbols (integer)'
SYMBOL_REAL = 'amount in unit symbols (real)'
CURRENCY_SYNONYMS_SUFFIX = ' - unit synonyms for matching user input'
COMPOUND_PATTERN = 'compound unit pattern'

# CLDR locale files shipped under another gettext name, and the few files with
# a script of their own that gettext users ask for.
GETTEXT_NAMES = {'zh': 'zh_CN', 'zh_Hant': 'zh_TW', 'sr_Latn': 'sr@latin'}
EXTRA_FILES = ['zh_Hant', 'sr_Latn']
# English is the catalogue's own language; "no" is shipped as its children
# "nb" and "nn", which gettext users ask for.
SKIPPED_FILES = ['en', 'no', 'root']
# The plural rules of a file whose own name CLDR's rules do not list.
PLURAL_LOCALE = {'zh_Hant': 'zh', 'sr_Latn': 'sr'}


# --- The catalogue's units, read from the template ------------------------

def _kind(entry):
    c = entry.context
    if c is None:
        return None
    if c == INTEGER:
        return 'integer'
    if c == SYMBOL_INTEGER:
        return 'symbol_integer'
    if c == SYMBOL_REAL:
        return 'symbol_real'
    if c == REAL:
        return 'real'
    if c == DESCRIPTION or c == CURRENCY_NAME:
        return 'description'
    if c == SYNONYMS or c.endswith(CURRENCY_SYNONYMS_SUFFIX):
        return 'synonyms'
    if c.endswith(' unit symbol'):
        return 'symbol'
    return None


class CatalogueUnit:
    def __init__(self):
        self.entries = {}

    @property
    def key(self):
        e = self.entries.get('integer')
        if e is None:
            return None
        return e.msgid[3:] if e.msgid.startswith('%1 ') else e.msgid


def catalogue_units(entries):
    """The template's entries grouped by unit: each unit's symbol, description,
    synonyms and templates stand together, in that order, the symbol (or a
    currency's name) first. An entry that an earlier unit shares is listed
    only there, so a unit may lack some."""
    units = []
    current = CatalogueUnit()
    for entry in entries:
        kind = _kind(entry)
        if kind is None:
            continue
        starts = kind == 'symbol' or (kind == 'description' and entry.context == CURRENCY_NAME)
        if current.entries and (starts or kind in current.entries):
            units.append(current)
            current = CatalogueUnit()
        current.entries[kind] = entry
    if current.entries:
        units.append(current)
    return units


# --- The mapping table ------------------------------------------------------

class Mapping:
    """One catalogue unit's CLDR unit, and for a prefix series member the base
    member and prefix it may be composed from."""

    def __init__(self, cldr_id, base=None, prefix=None):
        self.cldr_id = cldr_id
        self.base = base
        self.prefix = prefix

    @property
    def currency(self):
        return self.cldr_id[len('currency-'):] if self.cldr_id.startswith('currency-') else None


def read_mapping(path):
    rows = []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                continue
            fields = line.split('\t')
            if len(fields) != 2 or not fields[0] or not fields[1]:
                raise SystemExit('%s:%d: expected two tab-separated columns' % (path, number))
            rows.append((fields[0], fields[1]))
    return rows


def expand_mapping(rows):
    """Catalogue text -> Mapping, with the series rows written out."""
    mapping = {}
    for text, cldr_id in rows:
        for marker, prefixes in (('{p}', [p for p, _ in cldr.DECIMAL_PREFIXES]),
                                 ('{b}', [p for p, _ in cldr.BINARY_PREFIXES])):
            if marker in text:
                base = cldr_id.replace(marker, '')
                # Only a plain unit composes: a prefix inside a power or a
                # compound takes grammar that CLDR does not give as a pattern.
                composable = not any(w in base for w in ('-square-', '-cubic-', '-per-'))
                for prefix in prefixes:
                    key = text.replace(marker, prefix)
                    target = cldr_id.replace(marker, cldr.identifier_prefix(prefix))
                    if prefix and composable:
                        mapping[key] = Mapping(target, base, prefix)
                    else:
                        mapping[key] = Mapping(target)
                break
        else:
            mapping[text] = Mapping(cldr_id)
    return mapping


# --- Composing prefixed names -------------------------------------------------

def _apply_prefix(prefix_pattern, name, variant):
    if variant == 'lower':
        name = name[:1].lower() + name[1:]
    return prefix_pattern.replace('{0}', name)


def compose(language, prefix, base_names, variant):
    """The long names of prefix + base in the language, or None."""
    pattern = language.prefixes['long'].get(cldr.prefix_type(prefix))
    if not pattern or pattern.count('{0}') != 1:
        return None
    names = cldr.UnitNames()
    if base_names.display:
        names.display = _apply_prefix(pattern, base_names.display, variant)
    for count, unit_pattern in base_names.patterns.items():
        name = cldr.strip_number(unit_pattern)
        if name is None:
            return None
        names.patterns[count] = unit_pattern.replace(name, _apply_prefix(pattern, name, variant), 1)
    return names


def _split_prefixed(unit_id):
    category, _, rest = unit_id.partition('-')
    for prefix in [p for p, _ in cldr.DECIMAL_PREFIXES if p] + [p for p, _ in cldr.BINARY_PREFIXES]:
        spelled = cldr.identifier_prefix(prefix)
        if rest.startswith(spelled) and len(rest) > len(spelled):
            return prefix, category + '-' + rest[len(spelled):]
    return None


class Composition:
    """Where a language's own prefixed units show how its prefix patterns
    compose: per base unit, and over the whole language."""

    VARIANTS = ('plain', 'lower')

    def __init__(self, language):
        self.by_base = {}  # base -> {variant: all matched}
        totals = {v: [0, 0] for v in self.VARIANTS}
        units = language.units['long']
        for unit_id, names in units.items():
            split = _split_prefixed(unit_id)
            if not split or split[1] not in units:
                continue
            prefix, base = split
            for variant in self.VARIANTS:
                composed = compose(language, prefix, units[base], variant)
                # The names must agree; CLDR itself is not consistent in the
                # kind of space between number and name.
                same = composed is not None and all(
                    cldr.strip_number(composed.patterns.get(c, '')) == cldr.strip_number(p)
                    for c, p in names.patterns.items()) and (
                    not names.display or composed.display == names.display)
                results = self.by_base.setdefault(base, {v: True for v in self.VARIANTS})
                results[variant] = results[variant] and same
                totals[variant][0] += 1
                totals[variant][1] += same
        self.language_wide = None
        for variant in self.VARIANTS:
            checked, matched = totals[variant]
            if checked >= 3 and matched == checked:
                self.language_wide = variant
                break

    def variant(self, base):
        """How to compose members of the base unit, or None where it may not be."""
        results = self.by_base.get(base)
        if results is None:
            return self.language_wide
        for variant in self.VARIANTS:
            if results[variant]:
                return variant
        return None


# --- Plural forms ---------------------------------------------------------------

def msginit_plural_forms(pot, code):
    """The Plural-Forms that gettext's msginit knows for the language, or None."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, 'out.po')
        try:
            subprocess.run(['msginit', '--no-translator', '--no-wrap', '-l', code.split('@')[0], '-i', pot,
                            '-o', out], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except (OSError, subprocess.CalledProcessError):
            return None
        value = potfile.header_fields(potfile.read(out)).get('Plural-Forms', '')
    if 'INTEGER' in value or 'EXPRESSION' in value or not value:
        return None
    return value


def plural_forms(pot, code, rules):
    """(Plural-Forms value, CLDR category of each form, where it comes from)."""
    known = msginit_plural_forms(pot, code)
    if known:
        nplurals, expression = gettextplural.parse_plural_forms(known)
        categories = gettextplural.categories_by_index(nplurals, expression, rules)
        if categories:
            return known, categories, 'msginit'
    derived = rules.gettext_formula()
    nplurals, expression = gettextplural.parse_plural_forms(derived)
    categories = gettextplural.categories_by_index(nplurals, expression, rules)
    if not categories:
        raise SystemExit('%s: the formula made from CLDR rules does not reproduce them' % code)
    return derived, categories, 'CLDR'


# --- Translating one language ----------------------------------------------------

def _unique(items):
    seen = set()
    out = []
    for item in items:
        if item and ';' not in item and item not in seen:
            seen.add(item)
            out.append(item)
    return out


def _micro_sign(symbol):
    """The symbol with the catalogue's micro sign (U+00B5) where CLDR writes the
    prefix with the Greek letter mu, as in "μs"."""
    if symbol and symbol.startswith('\u03bc') and symbol[1:2].isascii() and symbol[1:2].isalpha():
        return '\u00b5' + symbol[1:]
    return symbol


def _template(pattern):
    if pattern is None or pattern.count('{0}') != 1 or '%' in pattern:
        return None
    return pattern.replace('{0}', '%1')


def _spaced(text):
    """The text with every kind of space as a plain one."""
    return ''.join(' ' if ch in cldr._SPACES else ch for ch in text)


def _integer_template(pattern):
    """The template of a whole amount: as _template, and a CLDR form that is a
    word of its own without the number (Arabic "متران", two meters; Hebrew
    "שעתיים", two hours) as it stands: its plural category holds one number
    only, which the word says."""
    if pattern is not None and '{0}' not in pattern and '%' not in pattern and pattern.strip(cldr._SPACES):
        return pattern.strip(cldr._SPACES)
    return _template(pattern)


class LanguageCatalogue:
    def __init__(self, code, language, rules, categories, mapping, root=None):
        self.code = code
        self.root = root
        self.language = language
        self.rules = rules
        self.categories = categories  # CLDR category of each gettext form
        self.mapping = mapping
        self.composition = Composition(language)
        self.translations = {}  # (context, msgid) -> {index: text}
        self.translated_units = 0
        self.symbol_forms = {}  # unit -> CLDR's short patterns by plural category

    def _set(self, entry, texts):
        if entry is None or not texts or any(t is None for t in texts.values()):
            return False
        if entry.key not in self.translations:
            self.translations[entry.key] = texts
        return True

    def names_for(self, m):
        """The long names and the short symbol (None for a composed unit, which
        keeps the catalogue's symbol); (None, None) where CLDR has neither."""
        units = self.language.units
        names = units['long'].get(m.cldr_id)
        if names is not None:
            short = self.short_names(m.cldr_id)
            symbol = cldr.strip_number(short.patterns.get('other', '')) if short else None
            return names, _micro_sign(symbol)
        if m.base and m.base in units['long']:
            variant = self.composition.variant(m.base)
            if variant:
                return compose(self.language, m.prefix, units['long'][m.base], variant), None
        return None, None

    def short_names(self, cldr_id):
        """The unit's short forms: the language's own, and where it gives none
        of the patterns, root's, from which every locale inherits them (German
        names the knot "kn" and writes it by root's "{0} kn")."""
        short = self.language.units['short'].get(cldr_id)
        if short is not None and 'other' in short.patterns:
            return short
        inherited = self.root.units['short'].get(cldr_id) if self.root else None
        if inherited is None or 'other' not in inherited.patterns:
            return short
        return inherited

    def translate_unit(self, unit):
        m = self.mapping.get(unit.key) if unit.key is not None else None
        if m is None:
            return
        if m.currency:
            self.translate_currency(unit, m.currency)
            return
        names, symbol = self.names_for(m)
        if names is None or 'other' not in names.patterns:
            return
        e = unit.entries
        patterns = names.patterns

        def pattern(category):
            return patterns.get(category, patterns['other'])

        integer = {i: _integer_template(pattern(c)) for i, c in enumerate(self.categories)}
        real = _template(pattern(self.rules.category('2.5')))
        if real is not None and all(t is not None for t in integer.values()):
            if 'integer' in e and e['integer'].plural is not None:
                if self._set(e['integer'], integer):
                    self.translated_units += 1
            self._set(e.get('real'), {0: real})
        if names.display:
            self._set(e.get('description'), {0: names.display})
        if 'symbol' in e and symbol and symbol != e['symbol'].msgid:
            self._set(e['symbol'], {0: symbol})
        short = self.short_names(m.cldr_id) if symbol else None
        if short is not None and 'other' in short.patterns:
            self.symbol_forms[unit] = short.patterns
        if 'synonyms' in e:
            spoken = [cldr.strip_number(p) for p in patterns.values()]
            synonyms = _unique(e['synonyms'].msgid.split(';') + [names.display] + spoken + [symbol])
            self._set(e['synonyms'], {0: ';'.join(synonyms)})

    def translate_symbol_forms(self):
        """The amounts with the symbol, from CLDR's short patterns, for units
        whose final symbol is CLDR's: where a form is not simply the number,
        a space and the symbol (Polish "{0} funt", "{0} funty", "{0} funta";
        no space in Chinese), each plural form and the form of amounts that
        are not whole."""
        for unit, patterns in self.symbol_forms.items():
            e = unit.entries
            if 'symbol_integer' not in e or 'symbol' not in e:
                continue
            final = self.translations.get(e['symbol'].key, {0: e['symbol'].msgid})[0]
            if cldr.strip_number(patterns['other']) != final:
                continue  # the symbol was set aside for another unit's: its forms go with it

            def form(category):
                return patterns.get(category, patterns['other'])

            integer = {i: _integer_template(form(c)) for i, c in enumerate(self.categories)}
            real = _template(form(self.rules.category('2.5')))
            if real is None or any(t is None for t in integer.values()):
                continue
            plain = _spaced('%1 ' + final)
            if all(_spaced(t) == plain for t in list(integer.values()) + [real]):
                continue  # what the symbol template writes anyway
            self._set(e['symbol_integer'], integer)
            self._set(e.get('symbol_real'), {0: real})

    def translate_currency(self, unit, code):
        known = self.language.currencies.get(code)
        if not known:
            return
        display, counts = known
        formats = self.language.currency_patterns

        def amount(category):
            name = counts.get(category) or counts.get('other') or display
            pattern = formats.get(category) or formats.get('other') or '{0} {1}'
            if not name or pattern.count('{0}') != 1 or '{1}' not in pattern:
                return None
            return pattern.replace('{1}', name).replace('{0}', '%1')

        e = unit.entries
        integer = {i: amount(c) for i, c in enumerate(self.categories)}
        real = amount(self.rules.category('2.5'))
        if real is None or any(t is None for t in integer.values()):
            return
        if 'integer' in e and e['integer'].plural is not None and self._set(e['integer'], integer):
            self.translated_units += 1
        self._set(e.get('real'), {0: real})
        if display:
            self._set(e.get('description'), {0: display})
        if 'synonyms' in e:
            synonyms = _unique(e['synonyms'].msgid.split(';') + [display] + list(counts.values()))
            self._set(e['synonyms'], {0: ';'.join(synonyms)})

    def translate_category_names(self, entries):
        currency = self.language.keys.get('currency')
        for entry in entries:
            if entry.context is None and entry.msgid == 'Currency' and currency:
                self._set(entry, {0: currency})

    # The English prefix patterns of compound units, as CLDR names the prefixes.
    COMPOUND_PREFIXES = {
        'yotta{0}': '10p24', 'zetta{0}': '10p21', 'exa{0}': '10p18', 'peta{0}': '10p15', 'tera{0}': '10p12',
        'giga{0}': '10p9', 'mega{0}': '10p6', 'kilo{0}': '10p3', 'hecto{0}': '10p2', 'deka{0}': '10p1',
        'deci{0}': '10p-1', 'centi{0}': '10p-2', 'milli{0}': '10p-3', 'micro{0}': '10p-6', 'nano{0}': '10p-9',
        'pico{0}': '10p-12', 'femto{0}': '10p-15', 'atto{0}': '10p-18', 'zepto{0}': '10p-21',
        'yocto{0}': '10p-24', 'kibi{0}': '2p10', 'mebi{0}': '2p20', 'gibi{0}': '2p30', 'tebi{0}': '2p40',
        'pebi{0}': '2p50', 'exbi{0}': '2p60', 'zebi{0}': '2p70', 'yobi{0}': '2p80',
    }
    COMPOUND_PATTERNS = {'{0} per {1}': 'per', '{0} {1}': 'times', 'square {0}': 'power2', 'cubic {0}': 'power3'}

    def translate_compound_patterns(self, entries):
        """The patterns that compose the names of units made of units, from
        CLDR's long compound-unit patterns: per, times, square and cubic
        powers, and the prefixes."""
        for entry in entries:
            if entry.context != COMPOUND_PATTERN:
                continue
            if entry.msgid in self.COMPOUND_PATTERNS:
                pattern = self.language.compounds['long'].get(self.COMPOUND_PATTERNS[entry.msgid])
            else:
                pattern = self.language.prefixes['long'].get(self.COMPOUND_PREFIXES.get(entry.msgid))
            placeholders = ['{0}', '{1}'] if '{1}' in entry.msgid else ['{0}']
            if pattern and all(pattern.count(p) == 1 for p in placeholders) and '%' not in pattern:
                self._set(entry, {0: pattern})

    def resolve_clashes(self, units):
        """Drops what would make two units of one category share a symbol or a
        name: a translated symbol that another unit's symbol already is, and an
        added synonym that names another unit of the category too (CLDR gives
        the US and the imperial pint one short form, say)."""
        by_category = {}
        category = None
        for unit in units:
            e = unit.entries
            if 'symbol' in e:
                category = e['symbol'].context
            elif e.get('description') is not None and e['description'].context == CURRENCY_NAME:
                category = CURRENCY_NAME
            by_category.setdefault(category, []).append(unit)
        for members in by_category.values():
            symbols = [u.entries['symbol'] for u in members if 'symbol' in u.entries]
            changed = True
            while changed:
                changed = False
                final = {}
                for entry in symbols:
                    text = self.translations.get(entry.key, {0: entry.msgid})[0]
                    final.setdefault(text, set()).add(entry.msgid)
                    final.setdefault(entry.msgid, set()).add(entry.msgid)
                for entry in symbols:
                    text = self.translations.get(entry.key, {}).get(0)
                    if text is not None and final[text] - {entry.msgid}:
                        del self.translations[entry.key]
                        changed = True
            lists = [u.entries['synonyms'] for u in members if 'synonyms' in u.entries]
            owners = {}
            for entry in lists:
                names = self.translations.get(entry.key, {0: entry.msgid})[0].split(';')
                for name in set(names + entry.msgid.split(';')):
                    owners.setdefault(name, set()).add(entry.msgid)
            for entry in lists:
                texts = self.translations.get(entry.key)
                if not texts:
                    continue
                english = entry.msgid.split(';')
                kept = [n for n in texts[0].split(';') if n in english or owners[n] == {entry.msgid}]
                texts[0] = ';'.join(kept)

    def apply_overlay(self, path):
        if not os.path.exists(path):
            return 0
        applied = 0
        for entry in potfile.read(path):
            if entry.msgid == '' and entry.context is None:
                continue
            if entry.msgstr and all(entry.msgstr.values()):
                self.translations[entry.key] = dict(entry.msgstr)
                applied += 1
        return applied


def plural_header_fields(rules, plural_forms_value):
    """The header fields that let the library choose a form for any number,
    fractions included: CLDR's rules with their operands, and for each of the
    catalogue's forms its category and a count that gettext's integer
    formula gives that form for."""
    conditions = ['%s: %s' % (category, ' '.join(condition.split()))
                  for category, condition, _ in rules.rules if category != 'other']
    nplurals, expression = gettextplural.parse_plural_forms(plural_forms_value)
    categories = gettextplural.categories_by_index(nplurals, expression, rules)
    forms = []
    for index in range(nplurals):
        count = next((n for n in range(1000) if expression(n) == index), None)
        if count is not None:
            forms.append('%s=%d' % (categories[index], count))
    return [('X-Plural-Rules', '; '.join(conditions)), ('X-Plural-Categories', '; '.join(forms))]


def write_po(path, code, cldr_version, plural_forms_value, entries, translations, revised, extra_fields=()):
    lines = [
        '# Tallimo\'s unit names for the language "%s", generated by tools/cldr/generate_po.py' % code,
        '# from Unicode CLDR %s. Do not edit: corrections go into tools/cldr/overlay/%s.po.' % (
            cldr_version, code),
        '# Only the translated messages are listed; the others render in English.',
        'msgid ""',
        'msgstr ""',
        '"Project-Id-Version: tallimo5\\n"',
        '"PO-Revision-Date: %s\\n"' % revised,
        '"Last-Translator: Unicode CLDR %s (generated)\\n"' % cldr_version,
        '"Language-Team: none\\n"',
        '"Language: %s\\n"' % code,
        '"MIME-Version: 1.0\\n"',
        '"Content-Type: text/plain; charset=UTF-8\\n"',
        '"Content-Transfer-Encoding: 8bit\\n"',
        '"Plural-Forms: %s\\n"' % plural_forms_value,
        '"X-Generator: tools/cldr/generate_po.py (CLDR %s)\\n"' % cldr_version,
    ]
    lines += ['"%s: %s\\n"' % field for field in extra_fields]
    lines.append('')
    for entry in entries:
        texts = translations.get(entry.key)
        if not texts or entry.msgid == '':
            continue
        if entry.context is not None:
            lines.append('msgctxt ' + potfile.quote(entry.context))
        lines.append('msgid ' + potfile.quote(entry.msgid))
        if entry.plural is not None:
            lines.append('msgid_plural ' + potfile.quote(entry.plural))
            for index in sorted(texts):
                lines.append('msgstr[%d] %s' % (index, potfile.quote(texts[index])))
        else:
            lines.append('msgstr ' + potfile.quote(texts[0]))
        lines.append('')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines))


# The report's last section, the figures of the comparison with ICU, which
# tests/icu/test_icu_comparison.cpp writes (TALLIMO_ICU_REPORT): kept as it
# is when the catalogues are generated again.
COMPARISON_HEADING = 'Comparison with ICU'


def kept_comparison(path):
    try:
        with open(path, encoding='utf-8') as f:
            text = f.read()
    except OSError:
        return ''
    at = text.find('\n' + COMPARISON_HEADING)
    return text[at:] if at >= 0 else ''


def language_files(root):
    names = sorted(f[:-4] for f in os.listdir(os.path.join(root, 'main')) if f.endswith('.xml'))
    return [n for n in names if ('_' not in n and n not in SKIPPED_FILES) or n in EXTRA_FILES]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    source = os.path.dirname(os.path.dirname(HERE))
    parser.add_argument('--cldr', default=os.environ.get('CLDR_DIR', cldr.DEFAULT_ROOT))
    parser.add_argument('--pot', default=os.path.join(source, 'po', 'tallimo5.pot'))
    parser.add_argument('--out', default=os.path.join(source, 'po'))
    parser.add_argument('--mapping', default=os.path.join(HERE, 'units.tsv'))
    parser.add_argument('--overlays', default=os.path.join(HERE, 'overlay'))
    parser.add_argument('--report', default=os.path.join(source, 'po', 'cldr-report.txt'))
    args = parser.parse_args()

    if not os.path.isdir(os.path.join(args.cldr, 'main')):
        raise SystemExit('no CLDR data under %s (Debian: unicode-cldr-core)' % args.cldr)
    version = cldr.version(args.cldr)
    entries = potfile.read(args.pot)
    # The template's date, so that the same inputs give the same files.
    revised = potfile.header_fields(entries).get('POT-Creation-Date', '').replace('\\n', '')
    units = catalogue_units(entries)
    total = sum(1 for u in units if u.key is not None)
    mapping = expand_mapping(read_mapping(args.mapping))
    plurals = cldr.read_plurals(args.cldr)
    parents = cldr.parent_locales(args.cldr)
    root = cldr.Language('root', os.path.join(args.cldr, 'main', 'root.xml'))

    # Remove catalogues of an earlier run, so that a language CLDR no longer
    # covers does not linger.
    for name in os.listdir(args.out):
        if name.endswith('.po'):
            with open(os.path.join(args.out, name), encoding='utf-8') as f:
                if 'X-Generator: tools/cldr/generate_po.py' in f.read(4096):
                    os.remove(os.path.join(args.out, name))

    report = []
    counts = []
    for file_code in language_files(args.cldr):
        language = cldr.read_language(file_code, args.cldr, parents)
        if not language.has_units():
            continue
        code = GETTEXT_NAMES.get(file_code, file_code)
        rules = plurals.get(PLURAL_LOCALE.get(file_code, file_code))
        if rules is None:
            report.append('%-10s skipped: CLDR has no plural rules for it' % code)
            continue
        forms, categories, origin = plural_forms(args.pot, code, rules)
        catalogue = LanguageCatalogue(code, language, rules, categories, mapping, root)
        for unit in units:
            catalogue.translate_unit(unit)
        catalogue.translate_category_names(entries)
        catalogue.translate_compound_patterns(entries)
        catalogue.resolve_clashes(units)
        catalogue.translate_symbol_forms()
        if not catalogue.translated_units:
            continue
        overlay = catalogue.apply_overlay(os.path.join(args.overlays, code + '.po'))
        write_po(os.path.join(args.out, code + '.po'), code, version, forms, entries, catalogue.translations, revised,
                 plural_header_fields(rules, forms))
        counts.append(catalogue.translated_units)
        report.append('%-10s %3d of %d units; plural forms from %s (%s)%s' % (
            code, catalogue.translated_units, total, origin, ' '.join(categories),
            '; %d overlay entries' % overlay if overlay else ''))

    summary = ('%d languages from CLDR %s; units translated per language: median %g, minimum %d, '
               'maximum %d (of %d)' % (len(counts), version, statistics.median(counts), min(counts),
                                       max(counts), total))
    comparison = kept_comparison(args.report)
    with open(args.report, 'w', encoding='utf-8') as f:
        f.write(summary + '\n\n' + '\n'.join(report) + '\n' + comparison)
    print(summary)


if __name__ == '__main__':
    main()
