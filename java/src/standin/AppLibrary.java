package standin;

/**
 * Loads the app's native library named by the system property "tiko.app.library",
 * so the stand-ins' native methods bind to the app's exported callbacks.
 */
public final class AppLibrary {
    private static boolean loaded;

    private AppLibrary() {}

    public static synchronized void load() {
        String path = System.getProperty("tiko.app.library");
        if (loaded || path == null) return;
        System.load(path);
        loaded = true;
    }
}
