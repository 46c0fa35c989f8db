"""Reading and writing the PO entries of the tallimo5 template."""

import re

_LINE = re.compile(r'^(msgctxt|msgid|msgid_plural|msgstr(?:\[\d+\])?)\s+"(.*)"\s*$')
_CONT = re.compile(r'^"(.*)"\s*$')


def unquote(text):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == '\\' and i + 1 < len(text):
            n = text[i + 1]
            out.append({'n': '\n', 't': '\t', '"': '"', '\\': '\\'}.get(n, n))
            i += 2
            continue
        out.append(c)
        i += 1
    return ''.join(out)


def quote(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\n').replace('\t', '\\t') + '"'


class Entry:
    def __init__(self):
        self.context = None
        self.msgid = None
        self.plural = None
        self.msgstr = {}

    @property
    def key(self):
        return (self.context, self.msgid)

    def __repr__(self):
        return 'Entry(%r, %r, %r)' % (self.context, self.msgid, self.plural)


def read(path):
    """The entries of a PO file in their order, the header entry first."""
    entries = []
    current = None
    field = None
    with open(path, encoding='utf-8') as f:
        for raw in f:
            line = raw.rstrip('\n')
            if not line.strip() or line.startswith('#'):
                if current is not None and current.msgstr:
                    entries.append(current)
                    current = None
                continue
            m = _LINE.match(line)
            if m:
                kind, text = m.group(1), unquote(m.group(2))
                if kind in ('msgctxt', 'msgid') and current is not None and current.msgstr:
                    entries.append(current)
                    current = None
                if current is None:
                    current = Entry()
                if kind == 'msgctxt':
                    current.context = text
                elif kind == 'msgid':
                    current.msgid = text
                elif kind == 'msgid_plural':
                    current.plural = text
                else:
                    index = int(kind[7:-1]) if '[' in kind else 0
                    current.msgstr[index] = text
                field = (kind, current)
                continue
            m = _CONT.match(line)
            if m and field:
                kind, entry = field
                text = unquote(m.group(1))
                if kind == 'msgctxt':
                    entry.context += text
                elif kind == 'msgid':
                    entry.msgid += text
                elif kind == 'msgid_plural':
                    entry.plural += text
                else:
                    index = int(kind[7:-1]) if '[' in kind else 0
                    entry.msgstr[index] += text
    if current is not None:
        entries.append(current)
    return entries


def header_fields(entries):
    """The header entry's fields as a dictionary."""
    for e in entries:
        if e.msgid == '' and e.context is None:
            fields = {}
            for line in e.msgstr.get(0, '').split('\n'):
                if ':' in line:
                    name, value = line.split(':', 1)
                    fields[name.strip()] = value.strip()
            return fields
    return {}
