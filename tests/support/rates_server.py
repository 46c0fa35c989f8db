#!/usr/bin/env python3
"""HTTPS server for the exchange-rate tests, on 127.0.0.1 only.

    rates_server.py CERT KEY DIRECTORY

Listens on a free port of 127.0.0.1 and writes that port number as the first
line of standard output. Ends when standard input closes (the test process
has gone), so it never outlives its test.

Paths:
  /files/NAME       the file NAME of DIRECTORY, as application/xml
  /status/CODE      an empty response with that HTTP status
  /html             an HTML error page with status 200
  /reset            drops the connection without answering (TCP reset)
  /hang             reads the request and never answers (for 10 minutes at most)
  /big              2 MiB of body, streamed without a Content-Length
  /big-declared     2 MiB of body, with its Content-Length
  /alternate/A/B    the files A and B of DIRECTORY, in turn
  /slow/NAME        the file NAME of DIRECTORY, after a second's wait
  /trickle          a 200 reply whose declared body comes one byte a second
  /redirect/N/NAME  N redirects (302) in a row (one at least), then the file NAME
  /endless-header   a 200 reply whose one header line never ends
  /many-headers     a 200 reply with header lines that never end
  /redirect-http/NAME  a redirect to the file NAME over plain http
"""

import http.server
import os
import socket
import ssl
import struct
import sys
import threading
import time

HANG_SECONDS = 600  # longer than any test may run
BIG_SIZE = 2 * 1024 * 1024
ENDLESS_CHUNKS = 16 * 1024  # the bound of the endless replies' loops


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    alternate_lock = threading.Lock()
    alternate_count = {}

    def log_message(self, *args):
        pass

    def send_body(self, status, body, content_type="application/xml"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def send_file(self, name):
        path = os.path.join(self.server.directory, os.path.basename(name))
        try:
            with open(path, "rb") as f:
                body = f.read()
        except OSError:
            self.send_body(404, b"")
            return
        self.send_body(200, body)

    def do_GET(self):
        parts = [p for p in self.path.split("?")[0].split("/") if p]
        if len(parts) == 2 and parts[0] == "files":
            self.send_file(parts[1])
        elif len(parts) == 2 and parts[0] == "status":
            self.send_body(int(parts[1]), b"")
        elif parts == ["html"]:
            self.send_body(200, b"<html><head><title>Service unavailable</title></head>"
                                b"<body><p>Try again later.<br></body></html>", "text/html")
        elif parts == ["reset"]:
            self.request.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            self.rfile.close()  # the reader holds the socket open otherwise
            self.request.close()
            self.close_connection = True
        elif parts == ["hang"]:
            self.close_connection = True
            time.sleep(HANG_SECONDS)
        elif parts in (["big"], ["big-declared"]):
            self.send_response(200)
            self.send_header("Content-Type", "application/xml")
            if parts == ["big-declared"]:
                self.send_header("Content-Length", str(BIG_SIZE))
            else:
                self.send_header("Connection", "close")
                self.close_connection = True
            self.end_headers()
            chunk = b"<!-- " + b"x" * (64 * 1024 - 9) + b" -->"
            for _ in range(BIG_SIZE // len(chunk)):
                self.wfile.write(chunk)
        elif len(parts) == 2 and parts[0] == "slow":
            time.sleep(1)
            self.send_file(parts[1])
        elif parts == ["trickle"]:
            self.send_response(200)
            self.send_header("Content-Type", "application/xml")
            self.send_header("Content-Length", str(HANG_SECONDS))
            self.end_headers()
            self.close_connection = True
            for _ in range(HANG_SECONDS):
                self.wfile.write(b" ")
                self.wfile.flush()
                time.sleep(1)
        elif len(parts) == 3 and parts[0] == "redirect":
            n = int(parts[1])
            target = "/files/%s" % parts[2] if n <= 1 else "/redirect/%d/%s" % (n - 1, parts[2])
            self.redirect(target)
        elif parts == ["endless-header"]:
            self.close_connection = True
            self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nX-Filler: ")
            chunk = b"a" * (64 * 1024)
            for _ in range(ENDLESS_CHUNKS):  # until the client hangs up, or 1 GiB
                self.wfile.write(chunk)
        elif parts == ["many-headers"]:
            self.close_connection = True
            self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\n")
            for n in range(ENDLESS_CHUNKS):  # until the client hangs up, or 16 Mi lines
                self.wfile.write(b"".join(b"X-Header-%d: value\r\n" % (n * 1024 + i) for i in range(1024)))
        elif len(parts) == 2 and parts[0] == "redirect-http":
            self.redirect("http://127.0.0.1:%d/files/%s" % (self.server.server_address[1], parts[1]))
        elif len(parts) == 3 and parts[0] == "alternate":
            with Handler.alternate_lock:
                key = tuple(parts[1:])
                n = Handler.alternate_count.get(key, 0)
                Handler.alternate_count[key] = n + 1
            self.send_file(parts[1 + n % 2])
        else:
            self.send_body(404, b"")

    def finish(self):
        try:
            super().finish()
        except (OSError, ValueError):
            pass  # the connection is gone already


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, context, directory):
        super().__init__(("127.0.0.1", 0), Handler)
        self.context = context
        self.directory = directory

    def finish_request(self, request, client_address):
        # The TLS handshake runs in the connection's own thread, so that a
        # client that stalls cannot hold up the others.
        request.settimeout(HANG_SECONDS + 5)
        try:
            request = self.context.wrap_socket(request, server_side=True)
        except (OSError, ssl.SSLError):
            request.close()
            return
        super().finish_request(request, client_address)

    def handle_error(self, request, client_address):
        pass  # clients that go away mid-answer are part of the tests


def main():
    cert, key, directory = sys.argv[1:4]
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server = Server(context, directory)
    print(server.server_address[1], flush=True)

    def stop_when_parent_goes():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=stop_when_parent_goes, daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
