package standin;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * What the stand-in classes received, and what they are told to answer.
 * Each entry names the class, method and descriptor as the JVM dispatched them
 * (read from the stack, not written by hand), the arguments and the thread:
 * class TAB method TAB descriptor TAB arguments TAB thread.
 * Texts are quoted, with every character outside printable ASCII as a UTF-16
 * escape, so the native side can read entries without any text conversion.
 */
public final class Recorder {
    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> answers = new ConcurrentHashMap<>();
    private static final StackWalker walker = StackWalker.getInstance(StackWalker.Option.RETAIN_CLASS_REFERENCE);

    private Recorder() {}

    /** key: class path, '.', method name. A value "!throw" makes the method throw. */
    public static void setAnswer(String key, String value) { answers.put(key, unescape(value)); }

    public static synchronized String[] take() {
        String[] out = calls.toArray(new String[0]);
        calls.clear();
        return out;
    }

    public static synchronized void reset() {
        calls.clear();
        answers.clear();
    }

    public static void call(Object... args) { answer(record(args), null); }

    public static boolean answerBoolean(Object... args) { return Boolean.parseBoolean(answer(record(args), "false")); }

    public static int answerInt(Object... args) { return Integer.parseInt(answer(record(args), "0")); }

    public static float answerFloat(Object... args) { return Float.parseFloat(answer(record(args), "0")); }

    public static String answerText(Object... args) { return answer(record(args), null); }

    private static String answer(String key, String fallback) {
        String value = answers.getOrDefault(key, fallback);
        if ("!throw".equals(value)) throw new IllegalStateException("told to throw: " + key);
        return value;
    }

    private static String record(Object[] args) {
        StackWalker.StackFrame caller = walker.walk(frames ->
            frames.filter(f -> f.getDeclaringClass() != Recorder.class).findFirst().orElseThrow());
        String classPath = caller.getDeclaringClass().getName().replace('.', '/');
        StringBuilder line = new StringBuilder();
        line.append(classPath).append('\t').append(caller.getMethodName()).append('\t')
            .append(caller.getDescriptor()).append('\t');
        for (int i = 0; i < args.length; i++) {
            if (i > 0) line.append(", ");
            describe(line, args[i]);
        }
        line.append('\t').append(Thread.currentThread().getName());
        synchronized (Recorder.class) {
            calls.add(line.toString());
        }
        return classPath + "." + caller.getMethodName();
    }

    private static void describe(StringBuilder out, Object arg) {
        if (!(arg instanceof String)) {
            out.append(arg);
            return;
        }
        out.append('"');
        for (char c : ((String) arg).toCharArray()) {
            if (c == '"' || c == '\\') out.append('\\').append(c);
            else if (c >= 0x20 && c < 0x7F) out.append(c);
            else out.append(String.format("\\u%04x", (int) c));
        }
        out.append('"');
    }

    /** Answers may hold \\uXXXX escapes, so any text can be set from plain ASCII. */
    private static String unescape(String value) {
        if (value == null) return null;
        StringBuilder out = new StringBuilder();
        for (int i = 0; i < value.length(); i++) {
            if (value.startsWith("\\u", i) && i + 6 <= value.length()) {
                out.append((char) Integer.parseInt(value.substring(i + 2, i + 6), 16));
                i += 5;
            } else {
                out.append(value.charAt(i));
            }
        }
        return out.toString();
    }
}
