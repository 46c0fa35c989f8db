"""What the generator reads from the Unicode CLDR: unit and currency names
per language, SI and binary prefix patterns, and the plural rules."""

import os
import re
import xml.etree.ElementTree as ET

DEFAULT_ROOT = '/usr/share/unicode/cldr/common'

# CLDR's prefix types: decimal by exponent, binary by power of 1024.
DECIMAL_PREFIXES = [
    ('yotta', 24), ('zetta', 21), ('exa', 18), ('peta', 15), ('tera', 12), ('giga', 9), ('mega', 6),
    ('kilo', 3), ('hecto', 2), ('deca', 1), ('', 0), ('deci', -1), ('centi', -2), ('milli', -3),
    ('micro', -6), ('nano', -9), ('pico', -12), ('femto', -15), ('atto', -18), ('zepto', -21),
    ('yocto', -24),
]
BINARY_PREFIXES = [('kibi', 1), ('mebi', 2), ('gibi', 3), ('tebi', 4), ('pebi', 5), ('exbi', 6), ('zebi', 7),
                   ('yobi', 8)]
# CLDR spells the decimal prefix of 10 "deka" in its unit identifiers.
_IDENTIFIER_PREFIX = {'deca': 'deka'}

PLURAL_CATEGORIES = ['zero', 'one', 'two', 'few', 'many', 'other']
_SPACES = ' \u00a0\u202f\u2009\u200f\u200e\u061c'


def prefix_type(prefix):
    for name, exponent in DECIMAL_PREFIXES:
        if name == prefix:
            return '10p%d' % exponent
    for name, power in BINARY_PREFIXES:
        if name == prefix:
            return '1024p%d' % power
    raise KeyError(prefix)


def identifier_prefix(prefix):
    return _IDENTIFIER_PREFIX.get(prefix, prefix)


def version(root=DEFAULT_ROOT):
    """The CLDR release, as its DTD states it."""
    dtd = os.path.join(root, 'dtd', 'ldml.dtd')
    try:
        with open(dtd, encoding='utf-8') as f:
            m = re.search(r'<!ATTLIST version cldrVersion CDATA #FIXED "([^"]+)"', f.read())
            if m:
                return m.group(1)
    except OSError:
        pass
    return 'unknown'


class UnitNames:
    """One unit's names in one length (long or short)."""

    def __init__(self):
        self.display = None
        self.patterns = {}  # plural category -> pattern with {0}


class Language:
    """The unit, prefix and currency data of one CLDR locale file."""

    def __init__(self, code, path):
        self.code = code
        self.units = {'long': {}, 'short': {}}
        self.prefixes = {'long': {}, 'short': {}}
        self.compounds = {'long': {}, 'short': {}}  # "per" -> "{0} pro {1}"
        self.currencies = {}  # code -> (display name, {category: name})
        self.currency_patterns = {}  # category -> "{0} {1}"
        self.keys = {}
        self._read(path)

    def _read(self, path):
        tree = ET.parse(path)
        root = tree.getroot()
        units = root.find('units')
        if units is not None:
            for length in units.findall('unitLength'):
                kind = length.get('type')
                if kind not in self.units or length.find('alias') is not None:
                    continue
                for compound in length.findall('compoundUnit'):
                    pattern = compound.find('unitPrefixPattern')
                    if pattern is not None and pattern.text:
                        self.prefixes[kind][compound.get('type')] = pattern.text
                    self._read_compound_pattern(kind, compound)
                for unit in length.findall('unit'):
                    names = UnitNames()
                    display = unit.find('displayName')
                    if display is not None and display.text and display.get('count') is None:
                        names.display = display.text
                    for pattern in unit.findall('unitPattern'):
                        if pattern.get('case') or pattern.get('alt') or not pattern.text:
                            continue
                        names.patterns[pattern.get('count') or 'other'] = pattern.text
                    if names.display or names.patterns:
                        self.units[kind][unit.get('type')] = names
        numbers = root.find('numbers')
        if numbers is not None:
            currencies = numbers.find('currencies')
            if currencies is not None:
                for currency in currencies.findall('currency'):
                    display = None
                    counts = {}
                    for name in currency.findall('displayName'):
                        if not name.text or name.get('alt'):
                            continue
                        if name.get('count'):
                            counts[name.get('count')] = name.text
                        else:
                            display = name.text
                    if display or counts:
                        self.currencies[currency.get('type')] = (display, counts)
            for formats in numbers.findall('currencyFormats'):
                if formats.get('numberSystem', 'latn') != 'latn':
                    continue
                for pattern in formats.findall('unitPattern'):
                    if pattern.text and not pattern.get('alt'):
                        self.currency_patterns[pattern.get('count') or 'other'] = pattern.text
        names = root.find('localeDisplayNames')
        if names is not None:
            keys = names.find('keys')
            if keys is not None:
                for key in keys.findall('key'):
                    if key.text and not key.get('alt'):
                        self.keys[key.get('type')] = key.text

    def _read_compound_pattern(self, kind, compound):
        """The pattern of a compound unit ("per", "times", "power2", "power3")
        for the plural category "other" and no grammatical case."""
        for tag in ('compoundUnitPattern', 'compoundUnitPattern1'):
            for pattern in compound.findall(tag):
                if pattern.text and not pattern.get('case') and not pattern.get('gender') \
                        and pattern.get('count') in (None, 'other') and not pattern.get('alt'):
                    self.compounds[kind][compound.get('type')] = pattern.text
                    return

    def inherit(self, parent):
        """Takes the parent locale's data wherever this file has none of its own."""
        for kind in ('long', 'short'):
            self.compounds[kind] = dict(parent.compounds[kind], **self.compounds[kind])
            self.units[kind] = dict(parent.units[kind], **self.units[kind])
            self.prefixes[kind] = dict(parent.prefixes[kind], **self.prefixes[kind])
        self.currencies = dict(parent.currencies, **self.currencies)
        self.currency_patterns = dict(parent.currency_patterns, **self.currency_patterns)
        self.keys = dict(parent.keys, **self.keys)

    def has_units(self):
        return bool(self.units['long'])


def parent_locales(root=DEFAULT_ROOT):
    """Locale -> the parent it inherits from, where that is not the truncated name."""
    tree = ET.parse(os.path.join(root, 'supplemental', 'supplementalData.xml'))
    parents = {}
    for parent in tree.getroot().iter('parentLocale'):
        for locale in parent.get('locales').split():
            parents[locale] = parent.get('parent')
    return parents


def read_language(code, root=DEFAULT_ROOT, parents=None):
    """A locale's data, with what it inherits from a parent other than root."""
    language = Language(code, os.path.join(root, 'main', code + '.xml'))
    parent = (parents or {}).get(code)
    if parent is None and '_' in code:
        parent = code.rsplit('_', 1)[0]
    if parent and parent != 'root':
        language.inherit(read_language(parent, root, parents))
    return language


# --- Plural rules -------------------------------------------------------

class Operands:
    """The operands of a plural rule (n, i, v, w, f, t, c/e) of a number written
    as a decimal string."""

    def __init__(self, text):
        text = text.lstrip('-')
        if '.' in text:
            whole, fraction = text.split('.', 1)
        else:
            whole, fraction = text, ''
        self.i = int(whole or '0')
        self.v = len(fraction)
        self.f = int(fraction) if fraction else 0
        stripped = fraction.rstrip('0')
        self.w = len(stripped)
        self.t = int(stripped) if stripped else 0
        self.n = float(text) if fraction else self.i
        self.e = 0
        self.c = 0

    def get(self, name):
        return getattr(self, name)


_RELATION = re.compile(r'^\s*([niftvwce])\s*(?:%\s*(\d+))?\s*(!=|=)\s*([\d.,\s]+)$')


def _ranges(text):
    out = []
    for part in text.split(','):
        part = part.strip()
        if '..' in part:
            low, high = part.split('..')
            out.append((int(low), int(high)))
        else:
            out.append((int(part), int(part)))
    return out


def _relation_holds(relation, operands):
    m = _RELATION.match(relation)
    if not m:
        raise ValueError('cannot read plural relation %r' % relation)
    operand, modulus, op, ranges = m.groups()
    value = operands.get(operand)
    if modulus:
        value = value % int(modulus)
    inside = any(float(value).is_integer() and low <= value <= high for low, high in _ranges(ranges))
    return inside if op == '=' else not inside


def rule_holds(rule, operands):
    """Whether a CLDR plural condition (without its samples) holds."""
    rule = rule.strip()
    if not rule:
        return True
    return any(all(_relation_holds(r, operands) for r in part.split(' and ')) for part in rule.split(' or '))


def _relation_to_c(relation):
    m = _RELATION.match(relation)
    operand, modulus, op, ranges = m.groups()
    # For a whole number n: i is n, and there are no fraction digits.
    value = 'n' if operand in 'ni' else '0'
    if modulus:
        value = '%s%%%s' % (value, modulus) if value == 'n' else '0'
    tests = []
    for low, high in _ranges(ranges):
        if low == high:
            tests.append('%s==%d' % (value, low))
        else:
            tests.append('(%s>=%d && %s<=%d)' % (value, low, value, high))
    inside = tests[0] if len(tests) == 1 else '(' + ' || '.join(tests) + ')'
    return inside if op == '=' else '!' + (inside if inside.startswith('(') else '(' + inside + ')')


def rule_to_c(rule):
    parts = []
    for part in rule.strip().split(' or '):
        relations = [_relation_to_c(r) for r in part.split(' and ')]
        parts.append(' && '.join(relations))
    return '(' + ') || ('.join(parts) + ')' if len(parts) > 1 else '(' + parts[0] + ')'


class PluralRules:
    """One language's cardinal plural rules."""

    def __init__(self, rules):
        self.rules = rules  # [(category, condition, integer samples present)], in CLDR's order

    def category(self, number_text):
        operands = Operands(number_text)
        for category, condition, _ in self.rules:
            if category != 'other' and rule_holds(condition, operands):
                return category
        return 'other'

    def integer_categories(self):
        """The categories that whole numbers take, in CLDR's order."""
        return [c for c, _, integers in self.rules if integers] or ['other']

    def gettext_formula(self):
        """A gettext Plural-Forms value giving one form per integer category."""
        categories = self.integer_categories()
        conditions = {c: cond for c, cond, _ in self.rules}
        if len(categories) == 1:
            return 'nplurals=1; plural=0;'
        expression = ''
        for index, category in enumerate(categories[:-1]):
            expression += '%s ? %d : ' % (rule_to_c(conditions[category]), index)
        expression += str(len(categories) - 1)
        return 'nplurals=%d; plural=(%s);' % (len(categories), expression)


def read_plurals(root=DEFAULT_ROOT):
    """The cardinal plural rules of every locale CLDR lists."""
    tree = ET.parse(os.path.join(root, 'supplemental', 'plurals.xml'))
    result = {}
    for plurals in tree.getroot().iter('plurals'):
        if plurals.get('type', 'cardinal') != 'cardinal':
            continue
        for rules in plurals.findall('pluralRules'):
            entries = []
            for rule in rules.findall('pluralRule'):
                text = rule.text or ''
                condition = text.split('@', 1)[0]
                entries.append((rule.get('count'), condition, '@integer' in text))
            entries.sort(key=lambda e: PLURAL_CATEGORIES.index(e[0]))
            for locale in rules.get('locales').split():
                result[locale] = PluralRules(entries)
    return result


def strip_number(pattern):
    """The name in a unit pattern, without the number and the spaces around it;
    None when the pattern holds no number or names it in the middle."""
    if pattern.count('{0}') != 1:
        return None
    before, after = pattern.split('{0}')
    before, after = before.strip(_SPACES), after.strip(_SPACES)
    if before and after:
        return None
    return before or after or None
