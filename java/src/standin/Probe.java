package standin;

/** Plain methods for testing the Java-call helper itself, apart from the app's Java layer. */
public final class Probe {
    private Probe() {}

    public static String echo(String text) { Recorder.call(text); return text; }
    /** Only the one-text form: a lookup with a longer signature must miss it. */
    public static void showToast(String text) { Recorder.call(text); }
    public static int liveThreads() { return Thread.getAllStackTraces().size(); }
    public static void fail() { throw new IllegalStateException("probe failure"); }
    public static String failText() { throw new IllegalStateException("probe text failure"); }
}
