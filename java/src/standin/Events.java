package standin;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;

/** Delivers a stand-in's native callback, as the real Java layer would, on this thread or a new one. */
public final class Events {
    public static final String THREAD_NAME = "standin-events";

    private Events() {}

    /** message is passed to a native that takes one String (null stays null) and ignored otherwise. */
    public static void fire(String classPath, String nativeName, String message, boolean onNewThread) throws Throwable {
        Method method = find(Class.forName(classPath.replace('/', '.')), nativeName);
        Runnable deliver = () -> invoke(method, message);
        if (!onNewThread) {
            deliver.run();
            return;
        }
        Throwable[] failure = new Throwable[1];
        Thread thread = new Thread(deliver, THREAD_NAME);
        thread.setUncaughtExceptionHandler((t, e) -> failure[0] = e);
        thread.start();
        thread.join();
        if (failure[0] != null) throw failure[0];
    }

    private static Method find(Class<?> type, String name) throws NoSuchMethodException {
        for (Method m : type.getDeclaredMethods()) {
            if (m.getName().equals(name)) {
                m.setAccessible(true);
                return m;
            }
        }
        throw new NoSuchMethodException(type.getName() + "." + name);
    }

    private static void invoke(Method method, String message) {
        try {
            if (method.getParameterCount() == 1) method.invoke(null, message);
            else method.invoke(null);
        } catch (IllegalAccessException | InvocationTargetException e) {
            throw new IllegalStateException(e);
        }
    }
}
