"""Evaluates a gettext Plural-Forms expression (the C subset gettext accepts:
n, integers, ! * / % + - < <= > >= == != && || ?: and parentheses)."""

import re

_TOKEN = re.compile(r'\s*(\d+|n|&&|\|\||==|!=|<=|>=|[-+*/%<>!?:()])')


def _tokens(text):
    pos = 0
    out = []
    text = text.strip()
    while pos < len(text):
        m = _TOKEN.match(text, pos)
        if not m:
            raise ValueError('cannot read plural expression at %r' % text[pos:])
        out.append(m.group(1))
        pos = m.end()
        while pos < len(text) and text[pos].isspace():
            pos += 1
    return out


_BINARY = [
    ['||'], ['&&'], ['==', '!='], ['<', '<=', '>', '>='], ['+', '-'], ['*', '/', '%'],
]


class Expression:
    def __init__(self, text):
        self.tokens = _tokens(text)
        self.pos = 0
        self.tree = self._conditional()
        if self.pos != len(self.tokens):
            raise ValueError('trailing text in plural expression %r' % text)

    def _peek(self):
        return self.tokens[self.pos] if self.pos < len(self.tokens) else None

    def _take(self, token=None):
        t = self._peek()
        if token is not None and t != token:
            raise ValueError('expected %r, found %r' % (token, t))
        self.pos += 1
        return t

    def _conditional(self):
        condition = self._binary(0)
        if self._peek() == '?':
            self._take()
            yes = self._conditional()
            self._take(':')
            no = self._conditional()
            return ('?', condition, yes, no)
        return condition

    def _binary(self, level):
        if level == len(_BINARY):
            return self._unary()
        left = self._binary(level + 1)
        while self._peek() in _BINARY[level]:
            op = self._take()
            left = (op, left, self._binary(level + 1))
        return left

    def _unary(self):
        t = self._take()
        if t == '!':
            return ('!', self._unary())
        if t == '(':
            inner = self._conditional()
            self._take(')')
            return inner
        if t == 'n':
            return ('n',)
        if t is not None and t.isdigit():
            return ('#', int(t))
        raise ValueError('unexpected %r in plural expression' % t)

    def __call__(self, n):
        return self._eval(self.tree, n)

    def _eval(self, node, n):
        op = node[0]
        if op == 'n':
            return n
        if op == '#':
            return node[1]
        if op == '!':
            return int(not self._eval(node[1], n))
        if op == '?':
            return self._eval(node[2], n) if self._eval(node[1], n) else self._eval(node[3], n)
        if op == '&&':
            return int(bool(self._eval(node[1], n)) and bool(self._eval(node[2], n)))
        if op == '||':
            return int(bool(self._eval(node[1], n)) or bool(self._eval(node[2], n)))
        a, b = self._eval(node[1], n), self._eval(node[2], n)
        return {
            '==': lambda: int(a == b), '!=': lambda: int(a != b), '<': lambda: int(a < b),
            '<=': lambda: int(a <= b), '>': lambda: int(a > b), '>=': lambda: int(a >= b),
            '+': lambda: a + b, '-': lambda: a - b, '*': lambda: a * b,
            '/': lambda: a // b, '%': lambda: a % b,
        }[op]()


def parse_plural_forms(header):
    """(nplurals, Expression) of a Plural-Forms header value."""
    m = re.match(r'\s*nplurals\s*=\s*(\d+)\s*;\s*plural\s*=\s*(.*?);?\s*$', header)
    if not m:
        raise ValueError('cannot read Plural-Forms %r' % header)
    return int(m.group(1)), Expression(m.group(2))


def categories_by_index(nplurals, expression, rules, limit=200):
    """For a gettext formula and CLDR rules: the CLDR category of each form's
    numbers 0..limit, or None where the two disagree (a form whose numbers
    fall in two categories, or a formula index out of range)."""
    seen = {}
    for n in range(limit + 1):
        index = expression(n)
        if not 0 <= index < nplurals:
            return None
        category = rules.category(str(n))
        if seen.setdefault(index, category) != category:
            return None
    # A form no number up to the limit reaches renders CLDR's "other".
    return [seen.get(i, 'other') for i in range(nplurals)]
