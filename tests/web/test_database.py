"""The realtime database from web programs, against a real database server on
loopback: operations issued in a definition section, before the SDK is ready,
land on the server in issue order with typed values and every byte of their
texts; reads hand the program its data; failures are logged and the program
goes on.

The server is npm's firebase-server and the page loads the Firebase SDK from
the working folder's firebasejs/ (both installed by scripts/setup.sh).
A console line of several arguments reads as each argument in double quotes,
so lines are matched by what they contain."""
import json, os, shutil, socket, subprocess, sys, tempfile, time, unittest, urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.join(HERE, "firebase", "server", "node_modules", ".bin", "firebase-server")
SDK = os.path.join(HERE, "firebase", "sdk", "node_modules", "firebase")
SDK_FILES = ("firebase-app-compat.js", "firebase-database-compat.js")

CONNECTED = "🔥 கெல்மொராத்: பயர்பேஸ் தரவுத்தளம் வெற்றிகரமாக இணைக்கப்பட்டது!"
SAVED = "✅ தரவு வெற்றிகரமாக சேமிக்கப்பட்டது!"
CHANGED = "✅ தரவு வெற்றிகரமாக மாற்றப்பட்டது!"
DELETED = "✅ தரவு வெற்றிகரமாக அழிக்கப்பட்டது!"
FIREBASE_ERROR = "❌ ஃபயர்பேஸ் பிழை:"
RUNTIME_ERROR = "🔥 கெல்மொராத் இயக்கநேரப் பிழை (WASM):"
NOT_CONNECTED = "Firebase Database இணைக்கப்படவில்லை!"

# A text with a quote, a backslash, a line break, a closing script tag and
# Tamil; the language's texts have no escapes, so it is written as it is.
AWKWARD = "a'b\\c\nd</script>e தமிழ்"

SEED = {
    "விதை": {"பெயர்": "கமலா", "வயது": 41, "உயரம்": 1.5, "செயலில்": True, "உள்": {"x": 1}},
    "பழையது": {"n": 1},
    "வரிசை": {"n": 1, "m": 1},
}


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def sdk_files():
    files = {}
    for name in SDK_FILES:
        with open(os.path.join(SDK, name), "rb") as f:
            files["firebasejs/" + name] = f.read()
    return files


def program(port, logic, configured=True, second_port=None, body=""):
    """A web app with the given body (empty by default), the database section
    when `configured`, and the given definition-section lines; then, with
    `second_port`, a second app of its own configuration, which must not take
    effect."""
    manager = (
        "    தரவுத்தளமேலாண்மை (\n"
        "        பயர்பேசு_அமைப்பு (\n"
        "            api_key: \"test-key\"\n"
        "            database_url: \"ws://localhost:%d\"\n"
        "            project_id: \"kela-test\"\n"
        "            app_id: 7\n"
        "        )\n"
        "    )\n" % port) if configured else ""
    logic_lines = "".join("        %s\n" % line for line in logic)
    return ("வலைதளம் சோதனை (\n" + manager +
            "    தலைமை (\n        இணைய_தலைப்பு: \"db\"\n    )\n"
            "    குமரி (" + body + ")\n    வரையறை (\n" + logic_lines + "    )\n)\n" +
            (program(second_port, [])[:-2].replace("வலைதளம் சோதனை", "வலைதளம் இரண்டு")
             .replace('"db"', '"db2"') + ")\n" if second_port else ""))


class DatabaseServer:
    """firebase-server on 127.0.0.1 with the given seed, until stopped."""

    def __init__(self, seed):
        self.port = free_port()
        self.folder = tempfile.mkdtemp(prefix="kela-rtdb-")
        seed_file = os.path.join(self.folder, "seed.json")
        with open(seed_file, "w", encoding="utf-8") as f:
            json.dump(seed, f, ensure_ascii=False)
        self.process = subprocess.Popen(
            [SERVER, "-p", str(self.port), "-a", "127.0.0.1", "-e", "-f", seed_file],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while True:
            try:
                self.state()
                return
            except OSError:
                if time.monotonic() > deadline or self.process.poll() is not None:
                    self.stop()
                    raise
                time.sleep(0.1)

    def state(self):
        with urllib.request.urlopen("http://127.0.0.1:%d/.json" % self.port, timeout=5) as answer:
            return json.loads(answer.read().decode("utf-8"))

    def wait_state(self, expected, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            state = self.state()
            if state == expected or time.monotonic() > deadline:
                return state
            time.sleep(0.1)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def count(lines, text):
    return sum(1 for line in lines if line == text)


def reads(lines):
    return [line for line in lines if line.startswith("படி-")]


def read_line(label, path):
    return 'நிகழ்நேர.தரவுபடி("%s") { அச்சிடு "%s ", தரவு }' % (path, label)


@unittest.skipUnless(os.path.exists(SERVER) and os.path.isdir(SDK), "run scripts/setup.sh for the npm packages")
class DatabaseTest(harness.PageTest):

    def start_server(self):
        server = DatabaseServer(SEED)
        self.addCleanup(server.stop)
        return server

    def console_after(self, text, timeout=30):
        return self.browser.wait_console(text, timeout)

    def wait_lines(self, done, timeout=30):
        """The page's console lines once `done(lines)` holds."""
        deadline = time.monotonic() + timeout
        while True:
            self.browser.console_lines()
            lines = list(self.browser.console_history)
            if done(lines) or time.monotonic() > deadline:
                return lines
            time.sleep(0.1)

    def test_operations_before_ready_land_in_order_and_reads_return_the_data(self):
        server = self.start_server()
        invalid = "தவறு.பாதை"
        logic = [
            'நிகழ்நேர.தரவுசேர்("பயனர்/அருள்") { "பெயர்": "அருள்", "வயது": 30, "உயரம்": 1.75, '
            '"செயலில்": மெய், "குறிகள்": [1, "இரண்டு", பொய்], "முகவரி": {"ஊர்": "மதுரை"} }',
            'நிகழ்நேர.தரவுசேர்("குறிப்பு") { "உரை": "%s" }' % AWKWARD,
            'நிகழ்நேர.தரவுசேர்("it\'s/x") { n: 1 }',
            'நிகழ்நேர.தரவுமாற்று("வரிசை") { n: 2, "வி": "%s" }' % AWKWARD,
            # Issue order both ways: a reversed pair would leave the
            # temporary entry in place, or the old one deleted.
            'நிகழ்நேர.தரவுசேர்("தற்காலிகம்") { n: 1 }',
            'நிகழ்நேர.தரவுஅழி("தற்காலிகம்")',
            'நிகழ்நேர.தரவுஅழி("பழையது")',
            'நிகழ்நேர.தரவுசேர்("பழையது") { n: 3 }',
            # Paths and keys the SDK refuses: logged, and the program goes on.
            'நிகழ்நேர.தரவுசேர்("%s") { n: 1 }' % invalid,
            'நிகழ்நேர.தரவுமாற்று("%s") { n: 1 }' % invalid,
            'நிகழ்நேர.தரவுமாற்று("சரி") { "a#b": 1 }',
            'நிகழ்நேர.தரவுஅழி("%s")' % invalid,
            read_line("படி-தவறு", invalid),
            read_line("படி-1", "விதை"),
            read_line("படி-2", "விதை/பெயர்"),
            read_line("படி-3", "இல்லாதது"),
            'அச்சிடு "வரையறை முடிந்தது"',
        ]
        page = self.build_page(program(server.port, logic, second_port=free_port()), extra_files=sdk_files())
        self.browser.open(page)
        expected = {
            "விதை": SEED["விதை"],
            "பயனர்": {"அருள்": {"பெயர்": "அருள்", "வயது": 30, "உயரம்": 1.75, "செயலில்": True,
                               "குறிகள்": [1, "இரண்டு", False], "முகவரி": {"ஊர்": "மதுரை"}}},
            "குறிப்பு": {"உரை": AWKWARD},
            "it's": {"x": {"n": 1}},
            "வரிசை": {"n": 2, "m": 1, "வி": AWKWARD},
            "பழையது": {"n": 3},
        }
        self.assertEqual(server.wait_state(expected), expected, self.browser._console_text())
        self.console_after(CONNECTED)
        lines = self.wait_lines(lambda lines: count(lines, SAVED) == 5 and count(lines, CHANGED) == 1
                                and count(lines, DELETED) == 2 and len(reads(lines)) == 3)
        self.assertIn("வரையறை முடிந்தது", lines)
        # Reads answer in any order; each body sees its own data.
        self.assertEqual(sorted(reads(lines)), [
            'படி-1 {"உயரம்": 1.500000, "செயலில்": மெய், "பெயர்": கமலா, "வயது": 41.000000}',
            'படி-2 {"பெயர்": கமலா}',
            "படி-3 {}",
        ])
        refused = [l for l in lines if RUNTIME_ERROR in l]
        self.assertEqual(len(refused), 5, "\n".join(lines))
        self.assertTrue(all(l.level == "SEVERE" for l in refused))
        self.assertFalse([l for l in lines if l.source == "javascript"], "\n".join(lines))

    def test_operations_as_tap_handlers_run_on_the_click(self):
        server = self.start_server()
        body = ('\n        நெடுவரிசை(இடைவெளி: 0)\n        (\n'
                '            பொத்தான்("சேர்", அழுத்தினால்: நிகழ்நேர.தரவுசேர்("தட்டல்") { "எண்": 5 })\n'
                '        )\n    ')
        page = self.build_page(program(server.port, ['அச்சிடு "தயார்"'], body=body), extra_files=sdk_files())
        self.browser.open(page)
        self.console_after(CONNECTED)
        self.browser.wait_frames(5)
        self.assertNotIn("தட்டல்", server.state())
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        actions = ActionBuilder(self.browser.driver)
        actions.pointer_action.move_to_location(10, 18)
        actions.pointer_action.click()
        actions.perform()
        expected = dict(SEED, தட்டல்={"எண்": 5})
        self.assertEqual(server.wait_state(expected), expected, self.browser._console_text())
        # This server never refuses a write: a page database that does shows
        # how a refused write is reported.
        self.browser.js("(function(){window.db = {ref: function() { return {set: function() {"
                        " return Promise.reject(new Error('மறுப்பு')); }}; }};})()")
        actions = ActionBuilder(self.browser.driver)
        actions.pointer_action.move_to_location(10, 18)
        actions.pointer_action.click()
        actions.perform()
        lines = self.wait_lines(lambda lines: any(FIREBASE_ERROR in l for l in lines))
        refused = [l for l in lines if FIREBASE_ERROR in l]
        self.assertEqual(len(refused), 1, "\n".join(lines))
        self.assertIn("மறுப்பு", refused[0])
        self.assertEqual(refused[0].level, "SEVERE")

    def test_without_a_configuration_operations_are_logged_and_dropped(self):
        logic = ['நிகழ்நேர.தரவுசேர்("அ") { n: 1 }', 'நிகழ்நேர.தரவுமாற்று("அ") { n: 1 }',
                 'நிகழ்நேர.தரவுஅழி("அ")', read_line("படி", "அ"), 'அச்சிடு "தொடர்கிறது"']
        page = self.build_page(program(0, logic, configured=False))
        self.browser.open(page)
        lines = self.console_after("தொடர்கிறது")
        refused = [l for l in lines if RUNTIME_ERROR in l and NOT_CONNECTED in l]
        self.assertEqual(len(refused), 4, "\n".join(lines))
        self.assertFalse([l for l in lines if l.startswith("படி")])

    def test_no_server_no_success_line_and_a_missing_script_is_reported(self):
        port = free_port()  # nothing listens there
        logic = ['நிகழ்நேர.தரவுசேர்("அ") { n: 1 }', 'அச்சிடு "தொடர்கிறது"']
        page = self.build_page(program(port, logic), extra_files=sdk_files())
        self.browser.open(page)
        self.console_after("தொடர்கிறது")
        self.browser.wait_for("window.db !== undefined")
        time.sleep(3)
        self.assertNotIn(CONNECTED, self.browser.wait_console("தொடர்கிறது"))

        # The same page without its database script: the address is reported
        # and the waiting operation is dropped with the connection error.
        os.remove(os.path.join(page, "firebasejs", SDK_FILES[1]))
        self.browser.open(page)
        lines = self.console_after(NOT_CONNECTED)
        missing = [l for l in lines if FIREBASE_ERROR in l]
        self.assertEqual(len(missing), 1, "\n".join(lines))
        self.assertIn("firebasejs/" + SDK_FILES[1], missing[0])
        self.assertIsNone(self.browser.js("window.db"))


if __name__ == "__main__":
    harness.main()
